#pragma once

// The ids of the dialog templates and of their controls: the templates (DialogTemplates.cpp)
// and the windows that build and find the controls name them from here.
namespace mondaro::resid {

// The templates.
inline constexpr int kAboutTemplate = 100;
inline constexpr int kMainWindowTemplate = 102;
inline constexpr int kWordListPageTemplate = 130;
inline constexpr int kFilteredPageTemplate = 131;
inline constexpr int kQueryPageTemplate = 140;
inline constexpr int kPropertiesTemplate = 145;

// The buttons that close a dialog.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;

// The About box: its picture and each of its texts.
inline constexpr int kAboutPicture = 1100;
inline constexpr int kAboutName = 1101;
inline constexpr int kAboutVersion = 1102;
inline constexpr int kAboutMaker = 1103;
inline constexpr int kAboutMakerAt = 1104;
inline constexpr int kAboutLicence = 1105;
inline constexpr int kAboutDataMakers = 1106;
inline constexpr int kAboutDataAt = 1107;
inline constexpr int kAboutDataLicences = 1108;
inline constexpr int kAboutMakerLink = 1110;
inline constexpr int kAboutDataLink = 1111;

// The main window.
inline constexpr int kTopToolBar = 1028;
inline constexpr int kSearchToolBar = 1033;
inline constexpr int kEntryCombo = 1002;
inline constexpr int kPageTabs = 1001;
inline constexpr int kTranslationView = 1036;
inline constexpr int kKeyboardPanel = 1071;
inline constexpr int kSourceLabel = 1073;
inline constexpr int kTargetLabel = 1074;
inline constexpr int kGripBar = 1075;
inline constexpr int kCornerButton = 1070;
inline constexpr int kSourceTextEdit = 1031;
inline constexpr int kSourceResultEdit = 1038;

// The Main, Filtered and Query pages.
inline constexpr int kWordListBox = 1000;
inline constexpr int kWordListScrollBar = 1011;
inline constexpr int kFilteredList = 1042;
inline constexpr int kQueryResultList = 1040;
inline constexpr int kQueryProgressBar = 1027;
inline constexpr int kQueryStopBar = 1037;

// The Properties dialog.
inline constexpr int kLanguageGroup = 1026;
inline constexpr int kLanguageList = 1092;
inline constexpr int kKeyboardGroup = 1076;
inline constexpr int kKeyboardRowLabels[3] = {1087, 1088, 1089};
inline constexpr int kKeyboardRowCombos[3] = {1077, 1078, 1079};
inline constexpr int kFollowScript = 1094;

}  // namespace mondaro::resid
