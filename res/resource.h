/* Resource identifiers, shared by the resource script and the code. */
#ifndef RES_RESOURCE_H
#define RES_RESOURCE_H

/* In the resource editor's columns. */
/* clang-format off */
/* Dialog templates */
#define IDD_ABOUT               100
#define IDD_MAIN                129

/* Icon group; the accelerator table and string 128 share the number */
#define IDI_APP                 128
#define IDR_ACCELERATORS        128
#define IDS_APP_NAME            128

/* Controls of IDD_MAIN */
#define IDC_GENERATE            1000
#define IDC_YEAR                1001
#define IDC_START_DAY           1002
#define IDC_OUTPUT_DIR          1003
#define IDC_OUTPUT_DIR_LABEL    1004
#define IDC_GET_FIRST_DAY       1005
#define IDC_STATIC              (-1)

/* The About item of the system menu: system-menu ids keep their low four bits clear */
#define IDM_ABOUT               0x0010
#define IDS_ABOUT_MENU          0xE136
/* The About command; no control sends it, the main dialog answers it all the same */
#define IDC_ABOUT               0xE140

/* Commands the string table describes and the accelerator table names. No code of the
   program sends or handles them. */
#define CMD_NEW                 0xE100
#define CMD_OPEN                0xE101
#define CMD_CLOSE               0xE102
#define CMD_SAVE                0xE103
#define CMD_SAVE_AS             0xE104
#define CMD_PAGE_SETUP          0xE105
#define CMD_PRINT_SETUP         0xE106
#define CMD_PRINT               0xE107
#define CMD_PRINT_PREVIEW       0xE109
#define CMD_ERASE               0xE120
#define CMD_ERASE_ALL           0xE121
#define CMD_COPY                0xE122
#define CMD_CUT                 0xE123
#define CMD_FIND                0xE124
#define CMD_PASTE               0xE125
#define CMD_REPEAT              0xE128
#define CMD_REPLACE             0xE129
#define CMD_SELECT_ALL          0xE12A
#define CMD_UNDO                0xE12B
#define CMD_REDO                0xE12C
#define CMD_NEW_WINDOW          0xE130
#define CMD_ARRANGE_ICONS       0xE131
#define CMD_CASCADE             0xE132
#define CMD_TILE_HORIZONTALLY   0xE133
#define CMD_TILE_VERTICALLY     0xE134
#define CMD_SPLIT               0xE135
#define CMD_EXIT                0xE141
#define CMD_NEXT_PANE           0xE150
#define CMD_PREVIOUS_PANE       0xE151
#define CMD_TOGGLE_TOOLBAR      0xE801
#define CMD_TOGGLE_STATUS_BAR   0xE802

/* Prompts for the window commands */
#define IDS_READY               0xE001
#define IDS_WINDOW_SIZE         0xEF00
#define IDS_WINDOW_MOVE         0xEF01
#define IDS_WINDOW_MINIMISE     0xEF02
#define IDS_WINDOW_MAXIMISE     0xEF03
#define IDS_WINDOW_NEXT         0xEF04
#define IDS_WINDOW_PREVIOUS     0xEF05
#define IDS_WINDOW_CLOSE        0xEF06
#define IDS_WINDOW_RESTORE      0xEF12
#define IDS_WINDOW_TASK_LIST    0xEF13
#define IDS_WINDOW_ACTIVATE     0xEF1F
#define IDS_WINDOW_OPEN_DOCUMENT 0xEFDA
/* clang-format on */

#endif
