// The few thread calls of the runtime library, as this program has them, linked into the
// program file alone, ahead of the thread library, so that the library's own are not.
//
// The exception runtime (its unwinder, its emergency pool, its per-thread state) guards a few
// tables with a once-flag and a mutex and keeps one pointer per thread. The thread library's
// versions of those calls come with its whole implementation of threads, condition variables
// and read-write locks (30 KB), which nothing else in the program uses: its own threads are
// the system's. These are the same calls over the system's primitives. The mutexes guard only
// short table lookups made while an exception is thrown, so each is a spin lock that yields.
// A key's destructor is not run at a thread's end: the runtime's per-thread block of a thread
// that threw is then not freed, which no thread of the program does in a loop.
#include <windows.h>

#include <pthread.h>

namespace {

// A mutex's value while it is held; any other value (0 after pthread_mutex_init, or the
// static initializer's -1) is free.
constexpr intptr_t kHeld = 1;

constexpr long kOnceRunning = 1;
constexpr long kOnceDone = 2;

}  // namespace

extern "C" {

int pthread_once(pthread_once_t* once, void (*function)(void)) {
  const long previous = InterlockedCompareExchange(once, kOnceRunning, PTHREAD_ONCE_INIT);
  if (previous == PTHREAD_ONCE_INIT) {
    function();
    InterlockedExchange(once, kOnceDone);
    return 0;
  }
  while (InterlockedCompareExchange(once, kOnceDone, kOnceDone) != kOnceDone) Sleep(0);
  return 0;
}

int pthread_mutex_init(pthread_mutex_t* mutex, const pthread_mutexattr_t*) {
  *mutex = 0;
  return 0;
}

int pthread_mutex_destroy(pthread_mutex_t*) {
  return 0;
}

int pthread_mutex_lock(pthread_mutex_t* mutex) {
  auto* word = reinterpret_cast<void* volatile*>(mutex);
  for (;;) {
    void* const seen = *word;
    if (reinterpret_cast<intptr_t>(seen) != kHeld &&
        InterlockedCompareExchangePointer(word, reinterpret_cast<void*>(kHeld), seen) == seen)
      return 0;
    Sleep(0);
  }
}

int pthread_mutex_unlock(pthread_mutex_t* mutex) {
  InterlockedExchangePointer(reinterpret_cast<void* volatile*>(mutex), nullptr);
  return 0;
}

int pthread_key_create(pthread_key_t* key, void (*)(void*)) {
  const DWORD index = TlsAlloc();
  if (index == TLS_OUT_OF_INDEXES) return EAGAIN;
  *key = index;
  return 0;
}

void* pthread_getspecific(pthread_key_t key) {
  return TlsGetValue(key);
}

int pthread_setspecific(pthread_key_t key, const void* value) {
  return TlsSetValue(key, const_cast<void*>(value)) ? 0 : EINVAL;
}

}  // extern "C"
