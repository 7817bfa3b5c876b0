#pragma once

#include <QString>
#include <QWidget>

/// A part of the window that shows nothing, through which screen readers are told news: each
/// message is announced as a notification.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);
    void announce(const QString &message);
};
