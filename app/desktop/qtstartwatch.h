#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

/// While Qt starts: where it finds no platform to open the window on (a display that does not
/// answer, a platform plugin that is missing or cannot start), the program ends with one line
/// on standard error, failure, and status 1, where Qt would abort with a core dump. What Qt and
/// the libraries it loads say until then is held back, and said once Qt has started.
class QtStartWatch
{
public:
    explicit QtStartWatch(std::string failure);
    /// Qt has started: what was held back is said, and Qt's messages go their own way again.
    ~QtStartWatch();
    QtStartWatch(const QtStartWatch &) = delete;
    QtStartWatch &operator=(const QtStartWatch &) = delete;

private:
    struct Message
    {
        QtMsgType type;
        std::optional<std::string> file, function, category;
        int line;
        QString text;
    };

    static void hold(QtMsgType type, const QMessageLogContext &context, const QString &text);

    std::string failure;
    QtMessageHandler qtsOwn = nullptr;
    std::vector<Message> held;
    int standardError = -1; // the terminal's, while the program's own goes to written
    std::FILE *written = nullptr;
};
