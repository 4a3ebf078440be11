/// Owning pointers to the model objects of a level.
///
/// Main holds the fourteen models of a level while most of their classes are only declared
/// where Main is compiled. A ModelPtr carries its deleter, made by MakeModel where the class is
/// complete, so a holder can own and destroy a model whose class it never sees.
#pragma once

#include <memory>
#include <utility>

namespace HC {

template <class T>
struct ModelDeleter {
    void (*destroy)(T*) = nullptr;
    void operator()(T* model) const {
        if (destroy) destroy(model);
    }
};

template <class T>
using ModelPtr = std::unique_ptr<T, ModelDeleter<T>>;

/// Creates a model; call it where T is a complete type.
template <class T, class... Args>
ModelPtr<T> MakeModel(Args&&... args) {
    return ModelPtr<T>(new T(std::forward<Args>(args)...),
                       ModelDeleter<T>{[](T* model) { delete model; }});
}

}  // namespace HC
