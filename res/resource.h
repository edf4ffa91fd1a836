// Ids of Veltrum's resources, shared by the resource script and the program.
#pragma once

#define IDD_ABOUT 100
#define IDS_ABOUT_MENU 101
#define IDD_MAIN 102
// The window of the chamber drawing, and its drawing control.
#define IDD_DRAWING 103
#define IDC_DRAWING 1030
// The calculation sheet's title block: 计算书信息.
#define IDD_SHEET_INFO 104
#define IDC_SHEET_PROJECT 1041
#define IDC_SHEET_STRUCTURE 1042
#define IDC_SHEET_CALCULATED_BY 1043
#define IDC_SHEET_CHECKED_BY 1044
#define IDC_SHEET_WORKING_SCREENS 1045
#define IDC_SHEET_STANDBY_SCREENS 1046
#define IDC_SHEET_CLEANING 1047
// 参数分析: the input swept and its span, the study's command, its chart, its line of text and its export.
#define IDD_STUDY 105
#define IDC_STUDY_INPUT 1051
#define IDC_STUDY_FROM 1052
#define IDC_STUDY_TO 1053
#define IDC_STUDY_RUN 1054
#define IDC_STUDY_CHART 1055
#define IDC_STUDY_RESULT 1056
#define IDC_STUDY_EXPORT 1057
#define IDI_MAIN 128
#define IDB_SKETCH 129
// The main window's menu bar and its accelerator table.
#define IDR_MAIN 130
// The help topic, 使用说明, an HTML document.
#define IDR_HELP 1

// The window's messages and the file dialogs' texts; %1 and %2 stand for a path or a name and a reason.
#define IDS_OPEN_TITLE 140
#define IDS_SAVE_AS_TITLE 141
#define IDS_DESIGN_FILTER 142
#define IDS_DEFAULT_DESIGN_NAME 143
#define IDS_CANNOT_OPEN_DESIGN 144
#define IDS_CANNOT_SAVE_DESIGN 145
#define IDS_SAVE_CHANGES 146
#define IDS_BAD_ARGUMENT 147
#define IDS_CAPTION_WITH_FILE 148
#define IDS_EXPORT_DRAWING_TITLE 149
#define IDS_DEFAULT_DRAWING_NAME 151
#define IDS_CANNOT_EXPORT_DRAWING 152
#define IDS_CANNOT_DRAW 153
#define IDS_SAVE_SHEET_TITLE 155
#define IDS_DEFAULT_SHEET_NAME 157
#define IDS_CANNOT_SAVE_SHEET 158
#define IDS_PRINT_SHEET_TITLE 161
// The name of a design that has no file yet, in the question whether to save it; and what printing and copying
// say when the system refuses them.
#define IDS_UNTITLED_DESIGN 168
#define IDS_CANNOT_PRINT_SHEET 169
#define IDS_CANNOT_COPY_SHEET 170
// The file formats the save dialogs list, one a format, and what a name of none of them is told: "文件名应以
// %1 结尾", %1 the extensions, "、" between them and "%1 或 %2" before the last.
#define IDS_FILTER_DXF 171
#define IDS_FILTER_SVG 172
#define IDS_FILTER_PDF 173
#define IDS_FILTER_ODT 174
#define IDS_FILTER_HTML 175
#define IDS_FILE_NAME_ENDS 176
#define IDS_EXTENSION_SEPARATOR 177
#define IDS_EXTENSION_OR 178
#define IDS_FILTER_DOCX 179
// The parameter study's export and what its window refuses.
#define IDS_EXPORT_STUDY_TITLE 180
#define IDS_FILTER_CSV 181
#define IDS_DEFAULT_STUDY_NAME 182
#define IDS_CANNOT_EXPORT_STUDY 183
#define IDS_STUDY_SPAN 184
#define IDS_NOTHING_TO_EXPORT 185

// The About item of the main window's window menu.
#define IDM_ABOUT 0x0010

// The menu bar's commands.
#define IDM_FILE_NEW 32771
#define IDM_FILE_OPEN 32772
#define IDM_FILE_SAVE 32773
#define IDM_FILE_SAVE_AS 32774
#define IDM_SHEET_INFO 32775
#define IDM_SHEET_SAVE 32776
#define IDM_SHEET_PRINT 32777
#define IDM_DRAWING_EXPORT 32778
#define IDM_FILE_EXIT 32779
#define IDM_SHEET_COPY 32780
#define IDM_VIEW_DRAWING 32781
#define IDM_HELP_ABOUT 32782
#define IDM_VIEW_STUDY 32784
// The main window's own command, posted once it is up, that opens the design file named on the command line.
#define IDM_OPEN_START_FILE 32783
// The standard Help command, which F1 gives too.
#define ID_HELP 0xE146

// The fields of the main window: the fourteen inputs, the Calculate button and the eleven results.
#define IDC_FLOW 1001
#define IDC_PEAK_FACTOR 1002
#define IDC_SCREEN_VELOCITY 1003
#define IDC_BAR_GAP 1004
#define IDC_SCREEN_ANGLE 1005
#define IDC_BAR_WIDTH 1006
#define IDC_WATER_DEPTH 1007
#define IDC_GRAVITY 1008
#define IDC_CLOGGING_FACTOR 1009
#define IDC_SHAPE_FACTOR 1010
#define IDC_EXPANSION_ANGLE 1011
#define IDC_SCREENINGS_RATE 1012
#define IDC_FREEBOARD 1013
#define IDC_CALCULATE 1014
#define IDC_GAP_COUNT 1015
#define IDC_SCREEN_WIDTH 1016
#define IDC_CHANNEL_WIDTH 1017
#define IDC_CLEAN_HEAD_LOSS 1018
#define IDC_HEAD_LOSS 1019
#define IDC_DEPTH_AFTER 1020
#define IDC_INLET_LENGTH 1021
#define IDC_OUTLET_LENGTH 1022
#define IDC_DEPTH_BEFORE 1023
#define IDC_CHAMBER_LENGTH 1024
#define IDC_DAILY_SCREENINGS 1025
#define IDC_GAP_COUNT_TAKEN 1027
