// The Java side of the app: texts the game sends to it, and texts it hands to the native entry.
#pragma once

#include <functional>
#include <string>

namespace eng {

class MainThreadQueue;

// This class itself stands for an app without a Java side: what is sent is traced and dropped,
// and nothing ever answers. Subclasses hand the texts to a real or a simulated Java side.
class JavaSide {
public:
    using Receiver = std::function<void(const std::string& text)>;

    // Texts from the Java side are posted to this queue, which must outlive the object. The
    // latest Java side made is the one that receives.
    explicit JavaSide(MainThreadQueue& mainThread);
    virtual ~JavaSide();
    JavaSide(const JavaSide&) = delete;
    JavaSide& operator=(const JavaSide&) = delete;

    // A JSON text for the Java side's message method; traced as `java` whether or not it arrives.
    void send(const std::string& jsonText);
    // Gets every text handed to the native entry, on the main thread.
    void setReceiver(Receiver receiver) { receiver_ = std::move(receiver); }

protected:
    virtual void transmit(const std::string& jsonText);

private:
    friend void deliverFromJava(std::string text);

    MainThreadQueue& mainThread_;
    Receiver receiver_;
};

// What the native entry does with a text from the Java side. Safe on any thread: the text reaches
// the receiver in the next drain of the main-thread queue, or is dropped while no Java side exists.
void deliverFromJava(std::string text);

}  // namespace eng
