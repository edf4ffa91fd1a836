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
