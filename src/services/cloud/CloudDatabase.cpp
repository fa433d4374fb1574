/*
 * Holds what is the same for every cloud database: the order of query answers and the queue of
 * writes. Query sorts and cuts whatever Fetch delivers, so a Fetch that ignores the query still
 * leads to the right members. Put and SendWaitingWrite share the map of writes, in which the
 * answer to one write starts the next.
 */
#include "services/cloud/CloudDatabase.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <tuple>

using CloudJson::Json;

namespace {

// Members without the child come first, then those with a number, then all others; ties go by key.
auto SortKey(const std::string& key, const Json& child)
{
    if (child.is_null())
        return std::tuple(0, 0.0, std::string(), key);
    try {
        // A string that holds a number counts as one, so 9 comes before "12", and both before
        // "abc".
        return std::tuple(1, CloudJson::ToDouble(child), std::string(), key);
    } catch (const std::invalid_argument&) {
        return std::tuple(2, 0.0, CloudJson::Dump(child), key);
    }
}

Json Answer(const CloudQuery& query, const Json& node)
{
    std::multimap<decltype(SortKey({}, {})), const Json*> ordered;
    for (const auto& [key, member] : CloudJson::Members(node))
        ordered.emplace(SortKey(key, CloudJson::Member(*member, query.orderBy)), member);
    // Stays null when nothing matches, which reads like a node that does not exist.
    Json answer;
    for (const auto& [sortKey, member] : ordered)
        if (answer.size() < query.limitToFirst)
            answer[std::get<3>(sortKey)] = *member;
    return answer;
}

} // namespace

void CloudDatabase::Get(const std::string& path, Callback onAnswer)
{
    Fetch(path, std::nullopt, std::move(onAnswer));
}

void CloudDatabase::Query(const std::string& path, const CloudQuery& query, Callback onAnswer)
{
    Fetch(path, query, [query, onAnswer = std::move(onAnswer)](CloudAnswer answer) {
        if (answer.value.is_structured())
            answer.value = Answer(query, answer.value);
        onAnswer(std::move(answer));
    });
}

void CloudDatabase::Put(const std::string& path, Json value, Callback onAnswer)
{
    const auto [write, isFirst] = writes.try_emplace(path);
    // Overwrites a value that still waits, while the callbacks add up. If 1, 2 and 3 are put in a
    // row, 1 and 3 are sent, and the answer to 3 goes to the callbacks of 2 and 3.
    write->second.value.emplace(std::move(value));
    if (onAnswer)
        write->second.callbacks.push_back(std::move(onAnswer));
    if (isFirst)
        SendWaitingWrite(path);
}

void CloudDatabase::SendWaitingWrite(const std::string& path)
{
    // Leaves an empty entry behind, which makes a Put during this write wait.
    WaitingWrite write = std::exchange(writes.at(path), {});
    if (!write.value) {
        writes.erase(path);
        return;
    }
    Store(path, std::move(*write.value),
          lifetime.Guard([this, path, callbacks = std::move(write.callbacks)](const CloudAnswer& answer) {
              // Comes before the callbacks, so that a Put from one of them finds the entry either
              // gone or taken by the next write.
              SendWaitingWrite(path);
              for (const Callback& callback : callbacks)
                  Log::Attempt([&] { callback(answer); });
          }));
}
