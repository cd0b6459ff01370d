// The main window's controls and its start-up.
#include <string>
#include <vector>

#include "app/logo.h"
#include "app/main_window.h"
#include "app/printer_metrics.h"
#include "app/shared_state.h"
#include "app/window_texts.h"
#include "engine/failure.h"
#include "engine/month_names.h"
#include "engine/run_time.h"
#include "engine/sheet_geometry.h"
#include "platform/application.h"

// Points at the most recently constructed window.
TForm1* Form1 = nullptr;

namespace {
constexpr const char* kMonthsFile = "months.txt";
constexpr const char* kWindowFace = "MS Sans Serif";
}  // namespace

// FormCreate runs through RunHandler, after every control exists, because it fills InfoRichEdit
// and AdRE, reads the spinners and draws the preview.
TForm1::TForm1() {
  Form1 = this;
  CreateControls();
  RunHandler([this] { FormCreate(this); });
}

// Clears the global only while it still points here, so a newer window's pointer outlives an older
// window's destruction.
TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::CreateControls() {
  SetCaption("Tarnwick, Inc. Velmora");
  SetClientSize(632, 453);
  SetFont(kWindowFace, 11);

  // The logo is painted once into Image1's canvas, at the image's own 130-pixel size.
  Image1 = std::make_unique<TImage>(*this, 16, 8, 130, 130);
  velmora::DrawLogo(Image1->Canvas(), 130);
  Image2 = std::make_unique<TImage>(*this, 376, 160, 249, 225);
  // The old-year controls start hidden; OldYearCheckBoxClick and ContinueButtonClick show them
  // only for Month per Page with the check box ticked.
  OldYearLabel = std::make_unique<TLabel>(*this, 264, 304, 22, 13, "Year");
  OldYearLabel->Hide();
  ExitButton = std::make_unique<TButton>(*this, 8, 408, 75, 25, "Exit");
  ExitButton->SetHint("end program");
  PrintButton =
      std::make_unique<TButton>(*this, 8, 376, 129, 25, "6.  Print" + std::string(25, ' '));
  PrintButton->SetHint("Will Print your calendar as you have selected the options.");
  StatusBar1 = std::make_unique<TStatusBar>(
      *this, 19,
      std::vector<TStatusBar::Panel>{
          {375, velmora::CopyrightNotice()}, {130, "Version 2.0j"}, {50, "12-17-2013"}});
  StaticText1 = std::make_unique<TStaticText>(*this, 16, 184, 120, 17, "2.  Month Size in inches:");
  StaticText1->SetHint(
      "Use the up/down arrows to set the size of the frame that the month of the calendar will "
      "print");
  StaticText2 = std::make_unique<TStaticText>(*this, 32, 204, 32, 17, "Width");
  // The edit's starting text is set separately from the spinner's starting position. WUpDownClick
  // later rewrites the text from the position through SizeText.
  WEdit = std::make_unique<TEdit>(*this, 72, 200, 57, 21, "2.000");
  WUpDown = std::make_unique<TUpDown>(*this, 129, 200, 16, 21, velmora::kSmallestSize.Width,
                                      velmora::kLargestSize.Width, velmora::kYearOnPageSize.Width);
  StaticText3 = std::make_unique<TStaticText>(*this, 32, 228, 35, 17, "Height");
  HEdit = std::make_unique<TEdit>(*this, 72, 224, 57, 21, "1.500");
  HUpDown =
      std::make_unique<TUpDown>(*this, 129, 224, 16, 21, velmora::kSmallestSize.Height,
                                velmora::kLargestSize.Height, velmora::kYearOnPageSize.Height);
  PrinterSetupButton =
      std::make_unique<TButton>(*this, 16, 144, 129, 25, "1.  Printer Setup" + std::string(9, ' '));
  PrinterSetupButton->SetHint("Select the paper size and number of copies");
  // Built at 10 by 10 and hidden. FormCreate stretches it over the client area above Continue, and
  // ShowPrintingScreen shows it only while printing.
  AdRE = std::make_unique<TRichEdit>(*this, 0, 0, 10, 10, false, false);
  AdRE->SetFont(kWindowFace, 11);
  AdRE->SetBackground(16574893);
  AdRE->AddLine("");
  AdRE->Hide();
  // Continue shares Exit's left and top. ShowPrintingScreen swaps one for the other and disables
  // Exit while it is covered.
  ContinueButton = std::make_unique<TButton>(*this, 8, 408, 129, 25, "Continue");
  ContinueButton->SetHint("When printing is complete click to return to set up another calendar.");
  ContinueButton->Hide();
  // Item 0 is Year on Page and item 1 is Month per Page. PrintButtonClick, TypeRadioGroupClick and
  // ContinueButtonClick branch on these indices, and BeginPrintLog uses the same index into
  // KindNames.
  TypeRadioGroup = std::make_unique<TRadioGroup>(
      *this, 8, 256, 137, 57, "3. Kind of Calendar",
      std::vector<std::string>{"Year on Page", "Month per Page"}, 1, 0);
  TypeRadioGroup->SetHint("Selects the kind of calendar that will be created.");
  InfoRichEdit = std::make_unique<TRichEdit>(*this, 208, 0, 417, 153, true, true);
  InfoRichEdit->SetFont(kWindowFace, 11);
  FontButton = std::make_unique<TButton>(*this, 8, 344, 65, 25, "4.  Font");
  FontButton->SetHint(
      "Select the font and size that will be used to print the calendar, some fonts may not "
      "print in all sizes.");
  // FillMonth, NumberOfTags and JobYear turn this group's item index into year text through
  // BuiltInYearText.
  YearRadioGroup =
      std::make_unique<TRadioGroup>(*this, 145, 388, 141, 44, "Year",
                                    std::vector<std::string>{"2014", "2015", "2016", "2017"}, 2, 1);
  YearRadioGroup->SetHint("Year to use for Calander");
  PrintYearCheckBox = std::make_unique<TCheckBox>(*this, 152, 232, 105, 17, "Print Year", true);
  PrintYearCheckBox->SetHint("if checked will print month year at the top of each month");
  BorderRadioGroup = std::make_unique<TRadioGroup>(
      *this, 152, 160, 105, 65, "Border",
      std::vector<std::string>{"(none)", "Box - Thin", "Box - Heavy"}, 1, 1);
  BorderRadioGroup->SetHint("Select how you want the border to print.");
  // Hidden at start; TypeRadioGroupClick shows it for Month per Page.
  MonthsSelectGroupBox = std::make_unique<TGroupBox>(*this, 264, 160, 105, 137, "Months to Print");
  MonthsSelectGroupBox->Hide();
  ColorButton = std::make_unique<TButton>(*this, 80, 344, 65, 25, "5. Color");
  PrintYearAtTopCheckBox =
      std::make_unique<TCheckBox>(*this, 152, 256, 105, 17, "Print Year At Top", false);
  PrintYearAtTopCheckBox->SetFont(kWindowFace, 9);
  PrintYearAtTopCheckBox->SetHint("if checked will print year at top of full year calendar");
  YearFontButton = std::make_unique<TButton>(*this, 152, 328, 105, 25, "Year at Top Font");
  YearFontButton->Hide();
  YearColorButton = std::make_unique<TButton>(*this, 152, 360, 105, 25, "Year at Top Color");
  YearColorButton->Hide();
  OldYearEdit = std::make_unique<TEdit>(*this, 312, 304, 41, 21, "1999");
  OldYearEdit->Hide();
  OldYearUpDown = std::make_unique<TUpDown>(*this, 353, 304, 16, 21, 1901, 2004, 1999);
  OldYearUpDown->SetAssociate(OldYearEdit.get());
  OldYearUpDown->Hide();
  OldYearCheckBox =
      std::make_unique<TCheckBox>(*this, 152, 280, 105, 17, "Year before 2004", false);
  OldYearCheckBox->Hide();

  // Entry 0 is All and entries 1 to 12 are January to December in order, so MonthChecks reads box
  // i + 1 for month i. The months sit in two columns, Jan to Jun at left 8 and Jul to Dec at left
  // 56.
  struct BoxPlace {
    int left, top, width;
    const char* caption;
  };
  static constexpr BoxPlace kBoxes[13] = {
      {8, 16, 33, "All"},  {8, 32, 41, "Jan"},  {8, 48, 49, "Feb"},  {8, 64, 41, "Mar"},
      {8, 80, 41, "Apr"},  {8, 96, 41, "May"},  {8, 112, 41, "Jun"}, {56, 32, 41, "Jul"},
      {56, 48, 41, "Aug"}, {56, 64, 41, "Sep"}, {56, 80, 41, "Oct"}, {56, 96, 41, "Nov"},
      {56, 112, 41, "Dec"}};
  for (std::size_t i = 0; i < 13; ++i) {
    const BoxPlace& b = kBoxes[i];
    // The boxes are placed inside the group box, so their coordinates are relative to it. The last
    // argument is true only for All.
    MonthBoxes[i] = std::make_unique<TCheckBox>(*MonthsSelectGroupBox, b.left, b.top, b.width, 17,
                                                b.caption, i == 0);
  }

  // Only the listed controls are ordered. The twelve month boxes and All go in right after
  // BorderRadioGroup, and the spinners, images, labels, static texts, group box and status bar are
  // left out.
  std::vector<TControl*> tabOrder = {
      ExitButton.get(),         PrintButton.get(), WEdit.get(),          HEdit.get(),
      PrinterSetupButton.get(), AdRE.get(),        ContinueButton.get(), TypeRadioGroup.get(),
      InfoRichEdit.get(),       FontButton.get(),  YearRadioGroup.get(), PrintYearCheckBox.get(),
      BorderRadioGroup.get()};
  for (auto& box : MonthBoxes) tabOrder.push_back(box.get());
  tabOrder.insert(tabOrder.end(),
                  {ColorButton.get(), PrintYearAtTopCheckBox.get(), YearFontButton.get(),
                   YearColorButton.get(), OldYearEdit.get(), OldYearCheckBox.get()});
  SetTabOrder(tabOrder);
  // Focus starts on Exit, and ContinueButtonClick returns it there.
  ExitButton->SetFocus();

  // The keyboard steps the spinners from their edits, as the arrows do.
  WUpDown->SetKeyboardEdit(WEdit.get());
  HUpDown->SetKeyboardEdit(HEdit.get());
  OldYearUpDown->SetKeyboardEdit(OldYearEdit.get());
  NameForScreenReaders();

  // Keeps the status bar fitted to the window whenever the window is resized.
  OnResize = [this] { StatusBar1->FollowParent(); };
  // Each lambda passes its own control as Sender, and the spinner lambdas also forward which arrow
  // was pressed.
  ExitButton->OnClick = [this] { ExitButtonClick(ExitButton.get()); };
  PrintButton->OnClick = [this] { PrintButtonClick(PrintButton.get()); };
  WUpDown->OnClick = [this](TUDBtnType b) { WUpDownClick(WUpDown.get(), b); };
  HUpDown->OnClick = [this](TUDBtnType b) { HUpDownClick(HUpDown.get(), b); };
  PrinterSetupButton->OnClick = [this] { PrinterSetupButtonClick(PrinterSetupButton.get()); };
  ContinueButton->OnClick = [this] { ContinueButtonClick(ContinueButton.get()); };
  TypeRadioGroup->OnClick = [this] { TypeRadioGroupClick(TypeRadioGroup.get()); };
  FontButton->OnClick = [this] { FontButtonClick(FontButton.get()); };
  PrintYearCheckBox->OnClick = [this] { PrintYearCheckBoxClick(PrintYearCheckBox.get()); };
  BorderRadioGroup->OnClick = [this] { BorderRadioGroupClick(BorderRadioGroup.get()); };
  ColorButton->OnClick = [this] { ColorButtonClick(ColorButton.get()); };
  PrintYearAtTopCheckBox->OnClick = [this] {
    PrintYearAtTopCheckBoxClick(PrintYearAtTopCheckBox.get());
  };
  YearFontButton->OnClick = [this] { YearFontButtonClick(YearFontButton.get()); };
  YearColorButton->OnClick = [this] { YearColorButtonClick(YearColorButton.get()); };
  OldYearCheckBox->OnClick = [this] { OldYearCheckBoxClick(OldYearCheckBox.get()); };
}

void TForm1::NameForScreenReaders() {
  // Controls with a caption are named after it by the platform; these have
  // a label beside them instead, or nothing to say.
  WEdit->SetAccessibleName("Width");
  HEdit->SetAccessibleName("Height");
  OldYearEdit->SetAccessibleName("Year");
  WUpDown->SetArrowNames("Width");
  HUpDown->SetArrowNames("Height");
  OldYearUpDown->SetArrowNames("Year");
  Image1->SetAccessibleName("Logo");
  Image2->SetAccessibleName("Preview");
  Image2->SetAccessibleDescription("Sample month");
  InfoRichEdit->SetAccessibleName("Information");
  AdRE->SetAccessibleName("Advert");
  StatusBar1->SetAccessibleName("Status bar");
}

// Appends the info lines, so a second call would add them again. Sender is not used.
void TForm1::FillInfoRe(TObject*) {
  for (const auto& line : velmora::InfoLines()) InfoRichEdit->AddLine(line);
}

// The info text comes first, then KindNames, printer metrics and the first preview. After that the
// advert panel is sized and filled, and the month names are set up.
void TForm1::FormCreate(TObject* Sender) {
  FillInfoRe(Sender);
  // These names must stay in the order of TypeRadioGroup's items, because BeginPrintLog looks them
  // up by its ItemIndex.
  KindNames = std::make_unique<TStringList>();
  KindNames->Add("Standard");
  KindNames->Add("Rounded Corners");
  // Without a printer the window still comes up whole, with its preview.
  RunHandler([] { RefreshPrinterMetrics(); });
  NumberOfTags(Sender);
  // Fills the width and stops at Continue's top, so Continue stays visible below the advert while
  // printing.
  AdRE->SetBounds(0, 0, ClientWidth(), ContinueButton->Top());
  AdRE->SetFontSizePoints(16);
  AdRE->SetFontColor(clRed);
  for (const auto& line : velmora::AdvertLines()) AdRE->AddLine(line);
  // FillMonthFrom reads entries 0 to 11 as month titles and entry 12 as the weekday initials line.
  MonthNames = std::make_unique<TStringList>();
  for (const auto& name : velmora::BuiltInMonthNames()) MonthNames->Add(name);
  // A missing months file is not an error; the built-in names simply stay.
  if (FileExists(kMonthsFile)) LoadMonthsFile();
}

void TForm1::LoadMonthsFile() {
  // A file that cannot serve every month is refused here, before the
  // printout would fail part-way.
  std::vector<std::string> lines;
  // The failure is thrown again with a note added. MonthNames has not been touched at this point.
  try {
    lines = velmora::LoadMonthNamesFile(kMonthsFile);
  } catch (const EPlatformError& failure) {
    throw EPlatformError(std::string(failure.what()) + "; the built-in month names stay in use");
  }
  // Clearing comes only after a successful load, so a failed read leaves the built-in names in
  // place.
  MonthNames->Clear();
  for (const auto& line : lines) MonthNames->Add(line);
}
