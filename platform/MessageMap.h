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

#include <string>
#include <variant>
#include <vector>

class CommandTarget;

enum class MessageKind {
    WindowMenuCommand,  // an item of the window menu was chosen; id: its command id
    Paint,              // the window needs painting
    ButtonClicked,      // a push button was pressed; id: the control id
    Command,            // a command without a control: OK, Cancel, Help, a menu item, an accelerator; id: its id
    EditChanged,        // the user or the program changed an edit field's text; id: the control id
    SelectionChanged,   // the user chose a text of a drop-down list; id: the control id
    DropFiles,          // files were dropped on the window; files: their paths
    Size,               // the window's client area was resized; width and height: its new size in pixels
};

struct Message {
    MessageKind kind;
    unsigned id = 0;
    const std::vector<std::string>* files = nullptr;  // UTF-8 paths, of DropFiles
    int width = 0;                                    // of Size
    int height = 0;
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
    using IdHandler = void (Target::*)(unsigned id);
    using FilesHandler = void (Target::*)(const std::vector<std::string>& files);
    using SizeHandler = void (Target::*)(int width, int height);

    MessageMap& OnWindowMenu(IdHandler handler) { return Add(MessageKind::WindowMenuCommand, 0, handler); }
    // Any edit field's change, with the field's id.
    MessageMap& OnEditChanged(IdHandler handler) { return Add(MessageKind::EditChanged, 0, handler); }
    // Any drop-down list's choice by the user, with the list's id.
    MessageMap& OnSelectionChanged(IdHandler handler) { return Add(MessageKind::SelectionChanged, 0, handler); }
    MessageMap& OnDropFiles(FilesHandler handler) { return Add(MessageKind::DropFiles, 0, handler); }
    MessageMap& OnPaint(Handler handler) { return Add(MessageKind::Paint, 0, handler); }
    MessageMap& OnSize(SizeHandler handler) { return Add(MessageKind::Size, 0, handler); }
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
            if (const auto* withId = std::get_if<IdHandler>(&entry.handler)) {
                (self.*(*withId))(message.id);
                return true;
            }
            if (const auto* withSize = std::get_if<SizeHandler>(&entry.handler)) {
                (self.*(*withSize))(message.width, message.height);
                return true;
            }
            if (const auto* withFiles = std::get_if<FilesHandler>(&entry.handler)) {
                if (message.files != nullptr) (self.*(*withFiles))(*message.files);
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
        std::variant<Handler, IdHandler, FilesHandler, SizeHandler> handler;
    };

    template <typename H>
    MessageMap& Add(MessageKind kind, unsigned id, H handler) {
        m_entries.push_back(Entry{kind, id, handler});
        return *this;
    }

    std::vector<Entry> m_entries;
};
