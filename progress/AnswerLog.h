// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/LessonError.h"
#include "progress/AnswerStore.h"

#include <QObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace lesson {

// The learner's answer store as the lesson uses it: on a thread of its own,
// so that a slow disk or a second lesson holding the file never stops the
// window. Calls return at once; the work is done in the order asked.
//
// A store that cannot be opened or written leaves the lesson as it was: the
// answers are simply not kept, and `tell` hears why, once per run (on the
// thread that made the log).
class AnswerLog : public QObject {
    Q_OBJECT
public:
    using Tell = std::function<void(const Message& message)>;

    AnswerLog(QString path, Tell tell, QObject* parent = nullptr);
    // Finishes every write asked for before it returns.
    ~AnswerLog() override;

    // The store of this program for this user: one file in the user's
    // application data folder.
    static QString standardPath();

    // Opens the store; asked once the window is on screen, since the first
    // window must not wait for a disk. Calls made before are kept and done
    // once it is open.
    void open();
    // One answer, with the item's new Leitner box when it has one.
    void record(const Answer& answer, const std::optional<LeitnerBox>& box = std::nullopt);
    // An item's box in the activity, set without an answer to it.
    void placeBox(const std::string& activity, const std::string& item, const LeitnerBox& box);

    // Runs `read` on the store's thread, then `then` on this log's thread
    // with its result, or with nothing when the store is not available.
    // Nothing is called when `receiver` is gone by then.
    template <typename Result>
    void read(std::function<Result(const AnswerStore&)> read, QObject* receiver,
              std::function<void(std::optional<Result>)> then)
    {
        onStoreThread([this, read = std::move(read), receiver = QPointer<QObject>(receiver),
                       then = std::move(then)](AnswerStore* store) {
            auto result = std::make_shared<std::optional<Result>>();
            if (store) {
                try {
                    *result = read(*store);
                } catch (const LessonError& error) {
                    report(error);
                }
            }
            QMetaObject::invokeMethod(
                this,
                [receiver, then, result] {
                    if (receiver)
                        then(std::move(*result));
                },
                Qt::QueuedConnection);
        });
    }

    // Waits until everything asked so far is done (tests, benches, exit).
    void waitUntilDone();
    // Whether the store was opened and has not failed since (after
    // waitUntilDone()).
    bool works() const;

private:
    void onStoreThread(std::function<void(AnswerStore*)> work);
    // From the store's thread: passed to `tell` on this log's thread, the
    // first time only.
    void report(const LessonError& error);
    void tellOnce(const Message& message);

    QString m_path;
    Tell m_tell;
    QThread m_thread;
    // Lives on m_thread; runs the work posted to it.
    std::unique_ptr<QObject> m_worker;
    // Touched only on m_thread.
    std::unique_ptr<AnswerStore> m_store;
    std::atomic<bool> m_works{false};
    // Touched only on this log's thread.
    bool m_told = false;
};

}  // namespace lesson
