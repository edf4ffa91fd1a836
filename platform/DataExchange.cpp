#include "DataExchange.h"

#include <utility>

std::optional<std::string> DataExchange::FieldText(int controlId) {
    if (m_failed) return std::nullopt;
    std::optional<std::string> text = m_fields.Text(controlId);
    if (!text) m_failed = true;
    return text;
}

void DataExchange::SetFieldText(int controlId, std::string_view text) {
    if (m_failed) return;
    const std::optional<std::string> current = m_fields.Text(controlId);
    if (!current || *current == text) return;
    m_fields.SetText(controlId, text);
}

void DataExchange::RejectNumber(int controlId) {
    if (m_failed) return;
    m_failed = true;
    m_rejected = controlId;
}

void DataExchange::RejectText(int controlId, std::string reason) {
    if (m_failed) return;
    RejectNumber(controlId);
    m_reason = std::move(reason);
}
