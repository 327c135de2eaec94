// Questions put to file systems that may never answer: a hard NFS mount whose server is gone or
// a dead sshfs puts the asking thread to sleep in the kernel, where nothing can wake or cancel
// it. Each question runs on a detached thread of the dispatcher, and its answer comes back on
// the GUI thread; a question may also tell what it finds as it goes (`teller`).
//
// One question per key is out at a time: asking under a key whose question is still out asks
// nothing, so a mount that hangs holds one thread however often it is asked about. Once this
// object is gone, an answer that still comes touches nothing of it (nor its dispatcher), and
// the thread ends on its own. The question itself must own what it touches. GUI thread only.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace lumora::app {

class Dispatcher;

class DetachedReads {
  public:
    // `dispatcher` outlives this object.
    explicit DetachedReads(Dispatcher& dispatcher);
    ~DetachedReads();
    DetachedReads(const DetachedReads&) = delete;
    DetachedReads& operator=(const DetachedReads&) = delete;

    // Asks `question` unless the key's question is still out; `answer` then runs on the GUI
    // thread with its result while this object lives. Answers whether it asked.
    template <class T>
    bool ask(const std::string& key, std::function<T()> question, std::function<void(T)> answer) {
        return start(key,
                     [question = std::move(question),
                      answer = std::move(answer)]() mutable -> std::function<void()> {
                         return [answer = std::move(answer), value = question()]() mutable {
                             answer(std::move(value));
                         };
                     });
    }
    // Whether the key's question is still out.
    bool isOut(const std::string& key) const { return out_.contains(key); }

    // Runs its piece on the GUI thread while this object lives; callable from any thread, for a
    // question that tells its findings before it answers.
    using Teller = std::function<void(std::function<void()> piece)>;
    Teller teller() const;

  private:
    struct Shared;
    // `work` runs on the detached thread and answers what the GUI thread runs.
    bool start(const std::string& key, std::function<std::function<void()>()> work);

    std::shared_ptr<Shared> shared_;
    std::set<std::string> out_;
};

}  // namespace lumora::app
