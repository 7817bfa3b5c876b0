/*
 * While an object lives, Qt's messages go into a list and standard error into a temporary file;
 * the destructor puts both back and replays them, the file first. A fatal message in between ends
 * the process at once.
 */
#include "qtstartwatch.h"

#include <QString>

#include <cstdlib>
#include <unistd.h>

namespace {

// A Qt message handler is a plain function without user data, so hold finds its object here; only
// one watch can be active at a time.
QtStartWatch *watching = nullptr;

} // namespace

QtStartWatch::QtStartWatch(std::string failure)
    : failure("zandrik: cannot open the window: " + failure + "\n")
{
    watching = this;
    qtsOwn = qInstallMessageHandler(&QtStartWatch::hold);
    // What the libraries print themselves, libwayland for one, goes to a file meanwhile.
    std::fflush(stderr);
    written = std::tmpfile();
    // Without a temporary file this stays -1, and standard error is left as it was.
    standardError = written ? dup(STDERR_FILENO) : -1;
    if (standardError >= 0)
        dup2(fileno(written), STDERR_FILENO);
}

QtStartWatch::~QtStartWatch()
{
    qInstallMessageHandler(qtsOwn);
    watching = nullptr;
    if (standardError >= 0) {
        std::fflush(stderr);
        dup2(standardError, STDERR_FILENO);
        close(standardError);
        // The file position is shared with the descriptor that was written through, so it stands
        // at the end until rewound.
        std::rewind(written);
        char buffer[4096];
        for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, written)) > 0;)
            std::fwrite(buffer, 1, read, stderr);
    }
    if (written)
        std::fclose(written);
    for (const Message &message : held) {
        const auto text
            = [](const std::optional<std::string> &kept) { return kept ? kept->c_str() : nullptr; };
        const QMessageLogContext context(
            text(message.file), message.line, text(message.function), text(message.category));
        qtsOwn(message.type, context, message.text);
    }
}

// Qt ends its start with a fatal message where no platform could be opened: every platform it
// tried has failed by then.
void QtStartWatch::hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Descriptor 2 leads to the temporary file by now, so the line goes to the saved one.
        // _Exit runs no destructors: what was held is dropped.
        const int terminal = watching->standardError >= 0 ? watching->standardError : STDERR_FILENO;
        const std::string &line = watching->failure;
        (void)!write(terminal, line.data(), line.size());
        std::_Exit(1);
    }
    const auto copy
        = [](const char *kept) { return kept ? std::optional<std::string>(kept) : std::nullopt; };
    watching->held.push_back({ type, copy(context.file), copy(context.function),
        copy(context.category), context.line, text });
}
