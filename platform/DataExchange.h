#pragma once

// One pass of a dialog's data exchange, in one direction: from the fields into the dialog's data, or from the
// data into the fields. The dialog's DoDataExchange calls it once per bound control. A pass that has failed
// reads and writes nothing more. The pass only records a rejected field; the dialog that runs it tells the
// user, so an exchange can run, and be tested, on fields that are no window's.

#include <optional>
#include <string>
#include <string_view>

// The fields a pass reads and writes, by control id; texts in UTF-8.
class FieldAccess {
  public:
    virtual ~FieldAccess() = default;
    // A field's text, or nothing when there is no such field.
    virtual std::optional<std::string> Text(int controlId) const = 0;
    virtual void SetText(int controlId, std::string_view text) = 0;
};

class DataExchange {
  public:
    DataExchange(FieldAccess& fields, bool fromFields) : m_fields(fields), m_fromFields(fromFields) {}
    DataExchange(const DataExchange&) = delete;
    DataExchange& operator=(const DataExchange&) = delete;

    // True when the pass reads the fields (and may fail), false when it writes them.
    bool FromFields() const { return m_fromFields; }
    bool Failed() const { return m_failed; }
    // The field whose text was rejected, once the pass has failed on one.
    std::optional<int> RejectedField() const { return m_rejected; }

    // The text of a field; nothing once the pass has failed or when there is no such field (which fails it).
    std::optional<std::string> FieldText(int controlId);

    // Sets a field's text, unless the field already holds exactly this text.
    void SetFieldText(int controlId, std::string_view text);

    // The field does not hold a number: the pass stops, and the dialog tells the user and selects the field.
    void RejectNumber(int controlId);
    // The field holds a text the dialog cannot take, for the reason given (a sentence for a message box); the
    // pass stops as for a number.
    void RejectText(int controlId, std::string reason);
    // Why the rejected field was rejected; empty when it held no number.
    const std::string& RejectionReason() const { return m_reason; }

  private:
    FieldAccess& m_fields;
    const bool m_fromFields;
    bool m_failed = false;
    std::optional<int> m_rejected;
    std::string m_reason;
};
