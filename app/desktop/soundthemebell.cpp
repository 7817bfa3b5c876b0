#include "soundthemebell.h"

#include <canberra.h>
#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

/// What the window asks of the player thread.
struct SoundThemeBell::Rings
{
    std::mutex mutex;
    std::condition_variable changed;
    bool pending = false;
    bool closing = false;
    std::promise<void> closed;
};

namespace {

/// libcanberra as loaded at run time: nothing where it is not installed.
class Canberra
{
public:
    Canberra()
    {
        library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return;
        create = reinterpret_cast<decltype(create)>(dlsym(library, "ca_context_create"));
        changeProps
            = reinterpret_cast<decltype(changeProps)>(dlsym(library, "ca_context_change_props"));
        play = reinterpret_cast<decltype(play)>(dlsym(library, "ca_context_play"));
        destroy = reinterpret_cast<decltype(destroy)>(dlsym(library, "ca_context_destroy"));
        if (!create || !changeProps || !play || !destroy || create(&context) != CA_SUCCESS) {
            context = nullptr;
            return;
        }
        changeProps(context, CA_PROP_APPLICATION_NAME, "Zandrik", CA_PROP_APPLICATION_ID,
            "org.zandrik.Zandrik", CA_PROP_APPLICATION_ICON_NAME, "org.zandrik.Zandrik", nullptr);
    }
    ~Canberra()
    {
        if (context)
            destroy(context);
        // The library stays loaded: its sound server client may still hold threads of its own.
    }
    Canberra(const Canberra &) = delete;
    Canberra &operator=(const Canberra &) = delete;

    void ring()
    {
        // Where the theme has no bell-window-system, libcanberra drops the name's last part and
        // plays bell. Caching keeps the sound in the server for the next put-back.
        if (context)
            play(context, 0, CA_PROP_EVENT_ID, "bell-window-system", CA_PROP_EVENT_DESCRIPTION,
                "Text put back", CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
    }

private:
    void *library = nullptr;
    ca_context *context = nullptr;
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
};

void PlayRings(SoundThemeBell::Rings &rings)
{
    std::unique_ptr<Canberra> canberra;
    std::unique_lock lock(rings.mutex);
    for (;;) {
        rings.changed.wait(lock, [&] { return rings.pending || rings.closing; });
        if (rings.closing)
            break;
        // Rings asked for while one was starting sound as one.
        rings.pending = false;
        lock.unlock();
        if (!canberra)
            canberra = std::make_unique<Canberra>();
        canberra->ring();
        lock.lock();
    }
    lock.unlock();
    canberra.reset();
    rings.closed.set_value();
}

} // namespace

SoundThemeBell::SoundThemeBell()
    : rings(std::make_shared<Rings>())
{
    std::thread([rings = rings] { PlayRings(*rings); }).detach();
}

SoundThemeBell::~SoundThemeBell()
{
    {
        const std::scoped_lock lock(rings->mutex);
        rings->closing = true;
    }
    rings->changed.notify_one();
    // A sound server that does not answer must not keep the program from ending: after a
    // moment the thread is left to end with the process.
    rings->closed.get_future().wait_for(std::chrono::seconds(1));
}

void SoundThemeBell::ring()
{
    {
        const std::scoped_lock lock(rings->mutex);
        rings->pending = true;
    }
    rings->changed.notify_one();
}
