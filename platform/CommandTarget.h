#pragma once

#include "MessageMap.h"

// Something that messages can be routed to: a dialog or the application. Its message map, if it has one,
// names its handlers; a message that the map does not bind goes to the default handling of the caller.
class CommandTarget {
  public:
    CommandTarget() = default;
    CommandTarget(const CommandTarget&) = delete;
    CommandTarget& operator=(const CommandTarget&) = delete;
    virtual ~CommandTarget() = default;

    // Calls the handler that the message map binds to the message; false when it binds none.
    bool DispatchMessage(const Message& message) {
        const MessageMapBase* map = GetMessageMap();
        return map != nullptr && map->Dispatch(*this, message);
    }

  protected:
    // The target's bindings; none by default. A derived class returns a MessageMap of its own type, built once.
    virtual const MessageMapBase* GetMessageMap() const { return nullptr; }
};
