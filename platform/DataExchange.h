#pragma once

// One pass of a dialog's data exchange, in one direction: from the fields into the dialog's data, or from the
// data into the fields. The dialog's DoDataExchange calls it once per bound control. A pass that has failed
// reads and writes nothing more.

#include <optional>
#include <string>
#include <string_view>

class CDialog;

class DataExchange {
  public:
    DataExchange(const DataExchange&) = delete;
    DataExchange& operator=(const DataExchange&) = delete;

    // True when the pass reads the fields (and may fail), false when it writes them.
    bool FromFields() const { return m_fromFields; }
    bool Failed() const { return m_failed; }

    // The text of a field, UTF-8; nothing once the pass has failed or when the dialog has no such control.
    std::optional<std::string> FieldText(int controlId);

    // Sets a field's text, unless the field already holds exactly this text.
    void SetFieldText(int controlId, std::string_view text);

    // The field does not hold a number: tells the user so in a message box, gives the field the focus with its
    // whole text selected, and stops the pass.
    void RejectNumber(int controlId);

  private:
    friend class CDialog;
    DataExchange(CDialog& dialog, bool fromFields) : m_dialog(dialog), m_fromFields(fromFields) {}

    CDialog& m_dialog;
    const bool m_fromFields;
    bool m_failed = false;
};
