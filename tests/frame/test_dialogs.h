/* Templates of the dialogs the frame tests create. */
#ifndef TESTS_FRAME_TEST_DIALOGS_H
#define TESTS_FRAME_TEST_DIALOGS_H

#define IDD_TEST_POPUP   200
#define IDD_TEST_MISSING 299 /* no such template */
#define IDC_TEST_BUTTON  300

#endif
