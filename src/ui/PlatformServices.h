// What the windows take from the desktop: message boxes, starting our helper
// tools, opening files and addresses, the beep, and the rule that event
// handlers run one at a time. Everything goes through these objects so that
// tests can record instead of showing or launching.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class QProcess;

namespace velmora {

// Modal message boxes with one OK button.
class MessageService {
public:
    virtual ~MessageService() = default;
    // Critical icon, title "error"; waits for OK.
    virtual void error(const QString& text);
    // Information icon; waits for OK.
    virtual void information(const QString& text,
                             const QString& title = QStringLiteral("information"));
    // Question icon with Yes and No, No the default; true for Yes.
    virtual bool question(const QString& text, const QString& title);
};

// Keeps every message in order instead of showing it.
class RecordingMessageService : public MessageService {
public:
    enum class Kind { Error, Information, Question };
    struct Message {
        Kind kind;
        QString title;
        QString text;
    };

    void error(const QString& text) override;
    void information(const QString& text,
                     const QString& title = QStringLiteral("information")) override;
    // Records the question and answers `answer`.
    bool question(const QString& text, const QString& title) override;

    const std::vector<Message>& messages() const { return messages_; }
    bool answer = true;
    void clear() { messages_.clear(); }

private:
    std::vector<Message> messages_;
};

// Starts other programs without waiting for them.
class Launcher {
public:
    // Our tools are looked for in `toolFolder`; when it is empty, in the
    // folder of our executable, where they are installed.
    explicit Launcher(QString toolFolder = {});
    // Ends the watched tools still running.
    virtual ~Launcher();
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    // Starts one of our own tools from the tools' folder with a fixed
    // argument list and no shell. A name with a path in it is refused, so
    // nothing outside that folder can be started this way.
    virtual bool startTool(const QString& program, const QStringList& args);
    // Starts a tool as startTool does and calls `ended` with its exit status
    // (-1 when it crashed or was killed) through the event loop once it has
    // ended; false, and `ended` never called, when it could not start. Its
    // error output goes to ours. A tool still running when the program ends
    // is ended with it, so nothing it writes afterwards is taken for the
    // next start's.
    virtual bool watchTool(const QString& program, const QStringList& args, std::function<void(int exitStatus)> ended);
    // Opens a file of the working folder with the desktop's default viewer.
    virtual bool openLocalFile(const QString& path);
    // Opens an address with the desktop's default handler.
    virtual bool openUrl(const QUrl& url);

private:
    // The path of a tool, or empty when the name is refused or no such
    // program is there.
    QString toolPath(const QString& program) const;

    QString toolFolder_;
    std::vector<std::unique_ptr<QProcess>> watched_;
};

// Records launches; each answers `succeed`. A watched tool runs until
// endWatchedTools().
class RecordingLauncher : public Launcher {
public:
    enum class Kind { Tool, LocalFile, Url };
    struct Launch {
        Kind kind;
        QString target;    // program name, file path or address
        QStringList args;  // tools only
    };

    bool startTool(const QString& program, const QStringList& args) override;
    bool watchTool(const QString& program, const QStringList& args, std::function<void(int exitStatus)> ended) override;
    bool openLocalFile(const QString& path) override;
    bool openUrl(const QUrl& url) override;

    const std::vector<Launch>& launches() const { return launches_; }
    // The watched tools still running end with `exitStatus`, in the order
    // they started.
    void endWatchedTools(int exitStatus);
    bool succeed = true;

private:
    std::vector<Launch> launches_;
    std::vector<std::function<void(int)>> running_;
};

// The short system beep.
void beep();

// Handlers run one at a time. A modal message box runs a nested event loop,
// in which Qt still delivers timer ticks. Every handler opens a Scope for its
// whole run; a timer handler returns at once when its Scope did not enter
// (another handler, or the message box it shows, is still open), so it never
// starts inside another handler. Once the program ends, no Scope enters.
class HandlerGate {
public:
    class Scope {
    public:
        explicit Scope(HandlerGate& gate);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        // True when no other handler was running and the program goes on.
        bool entered() const { return entered_; }

    private:
        HandlerGate& gate_;
        bool entered_;
        bool counted_;
    };

    bool busy() const { return depth_ > 0 || closed_; }
    // The program is ending: every later Scope fails to enter.
    void close() { closed_ = true; }
    bool isClosed() const { return closed_; }

private:
    int depth_ = 0;
    bool closed_ = false;
};

// The services a window or a command needs, handed around with the
// ProgramState.
struct Services {
    MessageService& messages;
    Launcher& launcher;
    HandlerGate& handlers;
};

}  // namespace velmora
