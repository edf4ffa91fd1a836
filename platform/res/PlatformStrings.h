// The ids of the platform's own texts, in its string table.
#pragma once
#define IDS_NOT_A_NUMBER 0xF100
#define IDS_HELP_FAILED 0xF101
#define IDS_BUTTON_OK 0xF102
#define IDS_BUTTON_SAVE 0xF103
#define IDS_BUTTON_DONT_SAVE 0xF104
#define IDS_BUTTON_CANCEL 0xF105
#define IDS_MENU_CLOSE 0xF110
#define IDS_MENU_CLOSE_KEY 0xF111
#define IDS_EDIT_UNDO 0xF120
#define IDS_EDIT_CUT 0xF121
#define IDS_EDIT_COPY 0xF122
#define IDS_EDIT_PASTE 0xF123
#define IDS_EDIT_DELETE 0xF124
#define IDS_EDIT_SELECT_ALL 0xF125
