// Ids of Veltrum's resources, shared by the resource script and the program.
#pragma once

#define IDD_ABOUT 100
#define IDS_ABOUT_MENU 101
#define IDD_MAIN 102
#define IDI_MAIN 128
#define IDB_SKETCH 129

// The About item of the main window's window menu.
#define IDM_ABOUT 0x0010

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
