/*
 * Keeps the panel only for developers and carries the end of the log into it. The listener puts
 * each line into `tail` under its mutex, on whatever thread logs it. OnFrame takes the lines out
 * under the same mutex and publishes them as `log`.
 */
#include "app/developer/UIDebug.h"

#include "engine/Engine.h"
#include "liveops/events/EventDatabase.h"
#include "workshop/settings/UISettings.h"

bool UIDebug::IsDeveloper()
{
    return Engine::Get().settings.Get(SETTING) == "on";
}

void UIDebug::CloseAll()
{
    Close();
    CloseTestBench();
    if (UISettings* settings = UISettings::Instance())
        settings->Close();
}

void UIDebug::WriteDemoEvent()
{
    EventDatabase* database = EventDatabase::Instance();
    if (!database)
        throw std::logic_error("The scene holds no event database.");
    database->WriteDemoEvent();
}

void UIDebug::OnCreate()
{
    if (!IsDeveloper()) {
        if (root)
            root->setVisible(false);
        // Returning here leaves the listener unset, so no lines are gathered for a panel that is
        // going away.
        Scene::Destroy(this);
        return;
    }
    listener.emplace([this](const Log::Line& line) {
        const std::scoped_lock lock(tail.mutex);
        tail.lines.push_back(line.text);
        if (tail.lines.size() > LOG_LINES)
            tail.lines.pop_front();
        tail.hasChanged = true;
    });
}

void UIDebug::OnFrame()
{
    std::string text;
    {
        const std::scoped_lock lock(tail.mutex);
        // Cleared under the lock, so a line that comes later sets it again and is shown in a later
        // frame.
        if (!std::exchange(tail.hasChanged, false))
            return;
        for (const std::string& line : tail.lines)
            text += (text.empty() ? "" : "\n") + line;
    }
    // Assigned after the lock is released, so that anything that logs in response to the change
    // does not block on the mutex.
    log = text;
}
