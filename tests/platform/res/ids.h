// Ids of the platform tests' sample resources.
#pragma once
#define IDD_SAMPLE 200
#define IDD_OWNED 201
#define IDS_MENU_ITEM 300
#define IDI_SAMPLE 128
#define IDB_SAMPLE 129
#define IDC_FIRST 1001
#define IDC_SECOND 1002
#define IDC_RESULT 1003
#define IDC_RUN 1004
#define IDM_SAMPLE_ITEM 16
#define IDD_MENUS 202
#define IDR_MENUS 203
#define IDC_TEXT 1010
#define IDM_RUN 32771
#define IDM_END 32772
#define IDM_COPY_ALL 32773
#define IDM_NEVER 32774
#define IDM_HELP_ITEM 32775
