#pragma once

// Typed bindings of messages to handler methods, in place of a window procedure's switch. A class lists its
// handlers once, as data, in the order it wants them tried:
//
//     const MessageMapBase* CMyDialog::GetMessageMap() const {
//         static const auto map = MessageMap<CMyDialog>()
//                                     .OnWindowMenu(&CMyDialog::OnWindowMenuCommand)
//                                     .OnClicked(IDC_RUN, &CMyDialog::OnRun);
//         return &map;
//     }
//
// Dispatching calls the first entry that matches the message, and reports whether one did.

#include <variant>
#include <vector>

class CommandTarget;

enum class MessageKind {
    WindowMenuCommand,  // an item of the window menu was chosen; id: its command id
    Paint,              // the window needs painting
    ButtonClicked,      // a push button was pressed; id: the control id
    Command,            // a command without a control: OK, Cancel, Help; id: the command id
};

struct Message {
    MessageKind kind;
    unsigned id = 0;
};

class MessageMapBase {
  public:
    virtual ~MessageMapBase() = default;
    virtual bool Dispatch(CommandTarget& target, const Message& message) const = 0;
};

template <class Target>
class MessageMap final : public MessageMapBase {
  public:
    using Handler = void (Target::*)();
    using WindowMenuHandler = void (Target::*)(unsigned commandId);

    MessageMap& OnWindowMenu(WindowMenuHandler handler) { return Add(MessageKind::WindowMenuCommand, 0, handler); }
    MessageMap& OnPaint(Handler handler) { return Add(MessageKind::Paint, 0, handler); }
    MessageMap& OnClicked(int controlId, Handler handler) {
        return Add(MessageKind::ButtonClicked, static_cast<unsigned>(controlId), handler);
    }
    MessageMap& OnCommand(unsigned commandId, Handler handler) {
        return Add(MessageKind::Command, commandId, handler);
    }

    bool Dispatch(CommandTarget& target, const Message& message) const override {
        for (const Entry& entry : m_entries) {
            if (entry.kind != message.kind) continue;
            Target& self = static_cast<Target&>(target);
            if (const auto* windowMenu = std::get_if<WindowMenuHandler>(&entry.handler)) {
                (self.*(*windowMenu))(message.id);
                return true;
            }
            if (entry.kind == MessageKind::Paint || entry.id == message.id) {
                (self.*std::get<Handler>(entry.handler))();
                return true;
            }
        }
        return false;
    }

  private:
    struct Entry {
        MessageKind kind;
        unsigned id;
        std::variant<Handler, WindowMenuHandler> handler;
    };

    template <typename H>
    MessageMap& Add(MessageKind kind, unsigned id, H handler) {
        m_entries.push_back(Entry{kind, id, handler});
        return *this;
    }

    std::vector<Entry> m_entries;
};
