#pragma once

// The platform tests' sample dialog, with one control of each kind: its data exchange accepts any text but
// "bad" and records what it read; its handlers record what reached them.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Dialog.h"
#include "PaintContext.h"
#include "WinApp.h"
#include "res/ids.h"

class SampleDialog final : public CDialog {
  public:
    SampleDialog() : CDialog(IDD_SAMPLE) {}

    std::string first = "1";
    std::string second = "2";
    std::vector<int> fieldsRead;
    std::vector<unsigned> windowMenuCommands;
    int runs = 0;
    int minimizedPaints = 0;

  protected:
    const MessageMapBase* GetMessageMap() const override {
        static const auto map = MessageMap<SampleDialog>()
                                    .OnWindowMenu(&SampleDialog::OnWindowMenuCommand)
                                    .OnPaint(&SampleDialog::OnPaint)
                                    .OnClicked(IDC_RUN, &SampleDialog::OnRun);
        return &map;
    }

    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        if (WindowMenu* menu = GetWindowMenu()) {
            menu->AppendSeparator();
            menu->AppendItem(IDM_SAMPLE_ITEM, CWinApp::Instance()->LoadString(IDS_MENU_ITEM));
        }
        SetIcon(CWinApp::Instance()->LoadIcon(IDI_SAMPLE), true);
        SetIcon(CWinApp::Instance()->LoadIcon(IDI_SAMPLE), false);
        return true;
    }

    void DoDataExchange(DataExchange& exchange) override {
        const std::pair<int, std::string*> bindings[] = {{IDC_FIRST, &first}, {IDC_SECOND, &second}};
        for (const auto& [id, value] : bindings) {
            if (!exchange.FromFields()) {
                exchange.SetFieldText(id, *value);
                continue;
            }
            const std::optional<std::string> text = exchange.FieldText(id);
            if (!text) return;
            fieldsRead.push_back(id);
            if (*text == "bad") return exchange.RejectNumber(id);
            *value = *text;
        }
    }

  private:
    void OnWindowMenuCommand(unsigned commandId) {
        windowMenuCommands.push_back(commandId);
        if ((commandId & kWindowMenuCommandMask) != IDM_SAMPLE_ITEM) DefaultWindowMenuCommand(commandId);
    }
    void OnRun() { ++runs; }
    void OnPaint() {
        if (!IsMinimized()) return;
        ++minimizedPaints;
        PaintContext paint(*this);
        paint.EraseIconBackground();
        paint.DrawIcon(0, 0, CWinApp::Instance()->LoadIcon(IDI_SAMPLE));
    }
};
