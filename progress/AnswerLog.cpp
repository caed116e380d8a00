// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/AnswerLog.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <future>

namespace lesson {

// Keeps the answer store on a thread of its own and passes work to it as queued calls on m_worker,
// whose event queue keeps the order asked. The constructor queues the opening of the store ahead
// of all else, and open() starts the thread that runs it. Failures and notices travel the other
// way, posted to this log's thread, where tellOnce() lets the first one through.
AnswerLog::AnswerLog(QString path, Tell tell, QObject* parent)
    : QObject(parent), m_path(std::move(path)), m_tell(std::move(tell)), m_worker(std::make_unique<QObject>())
{
    m_thread.setObjectName(QStringLiteral("answers"));
    m_worker->moveToThread(&m_thread);
    // Queued now, run first once the thread starts: whatever is recorded
    // before open() waits for the store behind it.
    onStoreThread([this](AnswerStore*) {
        try {
            m_store = std::make_unique<AnswerStore>(m_path, AnswerStore::Mode::ReadWrite, AnswerStore::currentTime(),
                                                    [this](const Message& notice) {
                                                        QMetaObject::invokeMethod(
                                                            this, [this, notice] { tellOnce(notice); },
                                                            Qt::QueuedConnection);
                                                    });
            m_works = true;
        } catch (const LessonError& error) {
            report(error);
        }
    });
}

AnswerLog::~AnswerLog()
{
    // A log that was never opened drops its queued work together with the worker.
    if (m_thread.isRunning()) {
        // Behind every write already asked for: none is lost at exit.
        onStoreThread([this](AnswerStore*) {
            // Qt lets a database connection be used only on the thread that made it, so the store
            // is closed here and not by the member's own destructor.
            m_store.reset();
            QThread::currentThread()->quit();
        });
        m_thread.wait();
    }
    m_worker.reset();
}

QString AnswerLog::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/progress.sqlite");
}

void AnswerLog::open()
{
    if (!m_thread.isRunning())
        m_thread.start(QThread::LowPriority);
}

void AnswerLog::onStoreThread(std::function<void(AnswerStore*)> work)
{
    // m_store is looked up when the work runs, not when it is queued: work asked for before open()
    // still gets the store, or null if opening failed.
    QMetaObject::invokeMethod(
        m_worker.get(), [this, work = std::move(work)] { work(m_store.get()); }, Qt::QueuedConnection);
}

void AnswerLog::record(const Answer& answer, const std::optional<LeitnerBox>& box)
{
    onStoreThread([this, answer, box](AnswerStore* store) {
        if (!store)
            return;
        try {
            store->record(answer, box);
        } catch (const LessonError& error) {
            // Stays false for the rest of the run, though later writes are still tried.
            m_works = false;
            report(error);
        }
    });
}

void AnswerLog::placeBox(const std::string& activity, const std::string& item, const LeitnerBox& box)
{
    onStoreThread([this, activity, item, box](AnswerStore* store) {
        if (!store)
            return;
        try {
            store->placeBox(activity, item, box);
        } catch (const LessonError& error) {
            m_works = false;
            report(error);
        }
    });
}

void AnswerLog::waitUntilDone()
{
    // With the thread not running, nothing would fulfil the promise and the wait would never end.
    if (!m_thread.isRunning())
        return;
    // Shared, since std::function needs a callable it can copy and a promise can only be moved.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    onStoreThread([done](AnswerStore*) { done->set_value(); });
    finished.wait();
    // What the store's thread had to say reaches `tell` too.
    QCoreApplication::sendPostedEvents(this);
}

bool AnswerLog::works() const
{
    return m_works;
}

void AnswerLog::report(const LessonError& error)
{
    const Message message = error.message() ? *error.message() : Message{"", "%1", {error.what()}};
    QMetaObject::invokeMethod(this, [this, message] { tellOnce(message); }, Qt::QueuedConnection);
}

void AnswerLog::tellOnce(const Message& message)
{
    // Reached only on the log's thread, so the flag needs no lock. A notice from opening the store
    // uses up the one telling as well.
    if (m_told)
        return;
    m_told = true;
    if (m_tell)
        m_tell(message);
}

}  // namespace lesson
