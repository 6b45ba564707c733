// Identifiers of the program's resources and of the controls in its dialog.
#pragma once

#define IDD_BREVANT_DIALOG 102
#define IDR_MAINFRAME 128
#define IDC_VOLTS 1000
#define IDC_AMPS 1001
#define IDC_OHMS 1002
#define IDC_WATTS 1003
#define IDC_CALCULATE 1004
#define IDC_CLEAR 1005
#define IDC_STATUS 1006
// The texts the dialog gives in the user's language.
#define IDC_INSTRUCTION 1007
#define IDC_VOLTS_LABEL 1008
#define IDC_AMPS_LABEL 1009
#define IDC_OHMS_LABEL 1010
#define IDC_WATTS_LABEL 1011
#define IDC_CREDIT_NAME 1012
#define IDC_CREDIT_FORMULAS 1013
#define IDC_CREDIT_AUTHORS 1014
// The panel of parts to buy, and its heading.
#define IDC_PARTS_LABEL 1015
#define IDC_PARTS 1016
