#pragma once

#include <QString>
#include <QWidget>

/// A part of the window that shows nothing, through which screen readers are told news: each
/// message is spoken as an announcement. Which of Qt's ways carries it depends on Qt's version
/// (announcer_event.cpp from 6.8 on, announcer_notification.cpp before).
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);
    void announce(const QString &message);
};
