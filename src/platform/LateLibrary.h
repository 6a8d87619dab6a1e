#pragma once
#include <QLibrary>
#include <QString>

// A system library opened when it is first needed rather than linked: a linked library and
// everything it needs load with the designer, whether the user ever reaches it or not.
class LateLibrary {
public:
    LateLibrary(const QString& name, int version) : library_(name, version) { usable_ = library_.load(); }

    // Takes one function by its name; a missing function leaves the whole library unusable.
    template <class F>
    void Take(F& function, const char* name) {
        function = usable_ ? reinterpret_cast<F>(library_.resolve(name)) : nullptr;
        usable_ = usable_ && function != nullptr;
    }

    // The library stays loaded after this object is gone: QLibrary unloads only when asked.
    bool Usable() const { return usable_; }

private:
    QLibrary library_;
    bool usable_ = false;
};

// Inside a struct: one pointer member per function of a C library, named without the library's
// prefix, and TakeAll(library), which fills them all and answers whether every one was found.
// FUNCTIONS(X, prefix) calls X(prefix, name) once for each function.
#define VEXMORA_LATE_MEMBER(prefix, name) decltype(&prefix##name) name = nullptr;
#define VEXMORA_LATE_TAKE(prefix, name) library.Take(name, #prefix #name);
#define VEXMORA_LATE_FUNCTIONS(FUNCTIONS, prefix) \
    FUNCTIONS(VEXMORA_LATE_MEMBER, prefix)      \
    bool TakeAll(LateLibrary& library) {        \
        FUNCTIONS(VEXMORA_LATE_TAKE, prefix)    \
        return library.Usable();                \
    }
