#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A value that reads and assigns like a field, and tells its view when it has really changed.
template <class Value>
class Property {
public:
    Property(std::function<void()> onChanged, Value initial)
        : value(std::move(initial)), onChanged(std::move(onChanged))
    {
    }
    Property(const Property&) = delete;

    void operator=(const Property& other) { Set(other.value); }

    template <class Other>
    void operator=(Other&& other)
    {
        if constexpr (std::is_same_v<Value, QString> && std::is_convertible_v<Other, std::string_view>)
            Set(ToQString(other));
        else
            Set(std::forward<Other>(other));
    }

    operator const Value&() const { return value; }
    const Value& operator*() const { return value; }
    const Value* operator->() const { return &value; }

private:
    void Set(const Value& newValue)
    {
        if (value == newValue)
            return;
        value = newValue;
        onChanged();
    }

    Value value;
    std::function<void()> onChanged;
};

// clang-format off

// STATE(type, name [, initial value]): written by the component, read by its view.
#define STATE(Type, name, ...)                                              \
    Q_PROPERTY(Type name READ Read_##name NOTIFY name##Changed FINAL)       \
public:                                                                     \
    Q_SIGNAL void name##Changed();                                          \
    Type Read_##name() const { return name; }                               \
    Property<Type> name{[this] { name##Changed(); }, {__VA_ARGS__}};

// SCENE_DATA(type, name [, default value]): written by the scene, a plain field to the component.
#define SCENE_DATA(Type, name, ...)                                         \
    Q_PROPERTY(Type name MEMBER name NOTIFY name##Changed FINAL)            \
public:                                                                     \
    Q_SIGNAL void name##Changed();                                          \
    Type name{__VA_ARGS__};

// clang-format on
