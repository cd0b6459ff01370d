/*
 * Implements the framework's controls as handles over Qt widgets created as children of the
 * parent's widget, so Qt deletes them with their window, while TForm deletes its own top-level
 * widget. Each handle makes its connections and event filters against its Context object, and user
 * actions reach the public OnClick and OnResize callbacks through RunHandler, which shows a
 * std::exception failure. Local helpers place widgets, strip mnemonics for accessible names, frame
 * group boxes and turn keys and wheel notches into spinner presses. TImage builds its image,
 * painter and canvas on first use.
 */
#include "platform/controls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>

#include "output/qt_canvas_backend.h"
#include "platform/application.h"

namespace {

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

class FormWidget : public QWidget {
 public:
  // Called after QWidget's own resize handling, so the new size is already in place; left empty,
  // resizes are ignored.
  std::function<void()> onResize;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (onResize) onResize();
  }
};

// Draws the image owned by TImage at its top-left; both pointers stay null until TImage::Canvas
// sets them, and until then paintEvent draws nothing.
class ImageWidget : public QWidget {
 public:
  explicit ImageWidget(QWidget* parent) : QWidget(parent) {}
  QImage* image = nullptr;
  QPainter* painter = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (image == nullptr) return;
    // The image's own painter is ended first, so everything drawn so far is in the image; the
    // backend's painter getter begins it again at the next drawing.
    if (painter != nullptr && painter->isActive()) painter->end();
    QPainter p(this);
    p.drawImage(0, 0, *image);
  }
};

// A group box with its caption on the frame's top line, so the frame
// encloses all of the designed height below the caption. A style sheet stops
// the window's font from reaching the box's items, so it names that font too.
QGroupBox* FramedGroup(const std::string& caption, QWidget* parent) {
  auto* box = new QGroupBox(QString::fromStdString(caption), parent);
  // pixelSize() is -1 for a font set in points, in which case the style sheet falls back to 11px.
  const QFont font = parent->font();
  box->setStyleSheet(
      QString("* { font-family: \"%1\"; font-size: %2px; }"
              "QGroupBox { margin-top: 6px; border: 1px solid palette(mid); border-radius: 2px; }"
              "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }")
          .arg(font.family())
          .arg(font.pixelSize() > 0 ? font.pixelSize() : 11));
  return box;
}

QWidget* Place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(left, top, width, height);
  return w;
}

// A caption as a screen reader should say it: without the "&" that marks
// the mnemonic and without the blanks that pad it.
QString Spoken(const std::string& caption) {
  QString text = QString::fromStdString(caption);
  // A doubled "&&" stands for a literal ampersand, so it is parked as U+0001 while single marks
  // are removed, then put back; "Save && &Quit " becomes "Save & Quit".
  text.replace("&&", QChar(0x1));
  text.remove('&');
  text.replace(QChar(0x1), "&");
  return text.trimmed();
}

// Arrow keys and the wheel on a spinner's edit press the spinner's arrows.
class SpinKeys : public QObject {
 public:
  SpinKeys(QObject* parent, std::function<void(TUDBtnType)> press)
      : QObject(parent), press_(std::move(press)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Up and Down are consumed as presses; every other key goes on to the edit.
      if (key == Qt::Key_Up || key == Qt::Key_Down) {
        press_(key == Qt::Key_Up ? TUDBtnType::btNext : TUDBtnType::btPrev);
        return true;
      }
    }
    if (event->type() == QEvent::Wheel) {
      // One step per notch; fine-grained wheels add up to a notch first.
      wheel_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
      for (; wheel_ >= 120; wheel_ -= 120) press_(TUDBtnType::btNext);
      for (; wheel_ <= -120; wheel_ += 120) press_(TUDBtnType::btPrev);
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void(TUDBtnType)> press_;
  int wheel_ = 0;
};

}  // namespace

// --- TControl ---------------------------------------------------------------

TControl::TControl(QWidget* widget) : widget_(widget), context_(std::make_unique<QObject>()) {}
// The widget stays with its Qt parent; destroying context_ takes the connections and event filters
// made through it.
TControl::~TControl() = default;

bool TControl::Visible() const {
  // isHidden tests the control's own flag, so a control that was not hidden counts as visible even
  // before its window is shown.
  return !widget_->isHidden();
}
void TControl::SetVisible(bool visible) {
  widget_->setHidden(!visible);
}
int TControl::Left() const {
  return widget_->x();
}
int TControl::Top() const {
  return widget_->y();
}
int TControl::Width() const {
  return widget_->width();
}
int TControl::Height() const {
  return widget_->height();
}
void TControl::SetBounds(int l, int t, int w, int h) {
  widget_->setGeometry(l, t, w, h);
}
std::string TControl::Hint() const {
  return widget_->toolTip().toStdString();
}
void TControl::SetHint(const std::string& hint) {
  widget_->setToolTip(Q(hint));
}
void TControl::Repaint() {
  widget_->repaint();
}
bool TControl::Focused() const {
  const QWidget* focus = QApplication::focusWidget();
  return focus != nullptr && (focus == widget_ || widget_->isAncestorOf(focus));
}
void TControl::SetFocus() {
  widget_->setFocus(Qt::OtherFocusReason);
}
bool TControl::Enabled() const {
  return widget_->isEnabled();
}
void TControl::SetEnabled(bool enabled) {
  widget_->setEnabled(enabled);
}
void TControl::SetAccessibleName(const std::string& name) {
  widget_->setAccessibleName(Q(name));
}
void TControl::SetAccessibleDescription(const std::string& description) {
  widget_->setAccessibleDescription(Q(description));
}
std::string TControl::AccessibleName() const {
  return widget_->accessibleName().toStdString();
}
void TControl::SetFont(const std::string& name, int pixelHeight) {
  QFont font(Q(name));
  font.setPixelSize(pixelHeight);
  widget_->setFont(font);
}

// --- TForm ------------------------------------------------------------------

TForm::TForm() : TWinControl(new FormWidget) {
  static_cast<FormWidget*>(widget_)->onResize = [this] {
    if (OnResize) OnResize();
  };
  widget_->setAttribute(Qt::WA_AlwaysShowToolTips);
}

TForm::~TForm() {
  // The form's widget has no Qt parent, so the form deletes it, and Qt deletes the control widgets
  // below it with it.
  delete widget_;
}

void TForm::SetCaption(const std::string& caption) {
  widget_->setWindowTitle(Q(caption));
}
std::string TForm::Caption() const {
  return widget_->windowTitle().toStdString();
}
void TForm::SetClientSize(int width, int height) {
  widget_->resize(width, height);
}
int TForm::ClientWidth() const {
  return widget_->width();
}
int TForm::ClientHeight() const {
  return widget_->height();
}
int TForm::OuterWidth() const {
  return widget_->frameGeometry().width();
}
int TForm::OuterHeight() const {
  return widget_->frameGeometry().height();
}

void TForm::ShowWindow() {
  // Centring happens only on the first call, so a window the user moved keeps its place when shown
  // again.
  if (!shown_) {
    shown_ = true;
    if (const QScreen* screen = widget_->screen()) {
      const QRect area = screen->availableGeometry();
      // The top-left goes half the window's size before the area's centre: a 1920x1040 area at the
      // origin has centre (959,519), so a 400x300 window lands at (759,369).
      widget_->move(area.center() - QPoint(widget_->width() / 2, widget_->height() / 2));
    }
  }
  widget_->show();
}

void TForm::Close() {
  widget_->close();
}

void TForm::SetTabOrder(const std::vector<TControl*>& order) {
  // Links each control to the next; i + 1 < size() keeps an empty list from wrapping the unsigned
  // bound, and a single control changes nothing.
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    QWidget::setTabOrder(order[i]->widget_, order[i + 1]->widget_);
  }
}

// --- simple controls ----------------------------------------------------------

TButton::TButton(TWinControl& parent, int l, int t, int w, int h, const std::string& caption)
    : TControl(Place(new QPushButton(Q(caption), parent.Handle()), l, t, w, h)) {
  auto* button = static_cast<QPushButton*>(widget_);
  button->setAccessibleName(Spoken(caption));
  // Enter presses the button that holds the focus.
  button->setAutoDefault(true);
  // OnClick is read at click time, so it may be set after construction; Click() emits clicked as
  // well and so runs the same handler.
  QObject::connect(button, &QPushButton::clicked, Context(), [this] { RunHandler(OnClick); });
}
std::string TButton::Caption() const {
  return static_cast<QPushButton*>(widget_)->text().toStdString();
}
void TButton::Click() {
  static_cast<QPushButton*>(widget_)->click();
}

TLabel::TLabel(TWinControl& parent, int l, int t, int w, int h, const std::string& caption)
    : TControl(Place(new QLabel(Q(caption), parent.Handle()), l, t, w, h)) {
  widget_->setFocusPolicy(Qt::NoFocus);
  widget_->setAccessibleName(Spoken(caption));
}
std::string TLabel::Caption() const {
  return static_cast<QLabel*>(widget_)->text().toStdString();
}

TStaticText::TStaticText(TWinControl& parent, int l, int t, int w, int h,
                         const std::string& caption)
    : TControl(Place(new QLabel(Q(caption), parent.Handle()), l, t, w, h)) {
  widget_->setFocusPolicy(Qt::NoFocus);
  widget_->setAccessibleName(Spoken(caption));
  static_cast<QLabel*>(widget_)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}
std::string TStaticText::Caption() const {
  return static_cast<QLabel*>(widget_)->text().toStdString();
}

TEdit::TEdit(TWinControl& parent, int l, int t, int w, int h, const std::string& text)
    : TControl(Place(new QLineEdit(Q(text), parent.Handle()), l, t, w, h)) {
  static_cast<QLineEdit*>(widget_)->setReadOnly(true);
}
std::string TEdit::Text() const {
  return static_cast<QLineEdit*>(widget_)->text().toStdString();
}
void TEdit::SetText(const std::string& text) {
  static_cast<QLineEdit*>(widget_)->setText(Q(text));
}

// --- TUpDown ------------------------------------------------------------------

TUpDown::TUpDown(TWinControl& parent, int l, int t, int w, int h, int min, int max, int position)
    : TControl(Place(new QWidget(parent.Handle()), l, t, w, h)),
      min_(min),
      max_(max),
      position_(position) {
  // The spinner is a widget holding two stacked tool buttons; neither it nor the arrows take
  // focus, and auto-repeat turns a held arrow into repeated presses.
  widget_->setFocusPolicy(Qt::NoFocus);
  auto* layout = new QVBoxLayout(widget_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // arrows_[0] is the up arrow, mapped to btNext, and arrows_[1] the down arrow, mapped to btPrev,
  // the order SetArrowNames relies on.
  for (const auto& [arrow, button] :
       {std::pair{Qt::UpArrow, TUDBtnType::btNext}, std::pair{Qt::DownArrow, TUDBtnType::btPrev}}) {
    auto* tool = new QToolButton(widget_);
    tool->setArrowType(arrow);
    tool->setAutoRepeat(true);
    tool->setFocusPolicy(Qt::NoFocus);
    tool->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(tool);
    arrows_.push_back(tool);
    QObject::connect(tool, &QToolButton::clicked, Context(), [this, b = button] { Press(b); });
  }
}

void TUpDown::SetKeyboardEdit(TEdit* edit) {
  QWidget* w = edit->widget_;
  // The filter is a child of Context, so it dies with this handle; each call installs one more
  // filter.
  w->installEventFilter(new SpinKeys(Context(), [this](TUDBtnType b) { Press(b); }));
}

void TUpDown::SetArrowNames(const std::string& name) {
  widget_->setAccessibleName(Q(name));
  arrows_[0]->setAccessibleName(Q(name + " up"));
  arrows_[1]->setAccessibleName(Q(name + " down"));
}

void TUpDown::SetPosition(int position) {
  // Clamps into min..max without running OnClick: with range 0..10, 15 stores 10 and -3 stores 0.
  position_ = position < min_ ? min_ : (position > max_ ? max_ : position);
  if (associate_ != nullptr) associate_->SetText(std::to_string(position_));
}

void TUpDown::SetAssociate(TEdit* edit) {
  associate_ = edit;
  SetPosition(position_);
}

void TUpDown::Press(TUDBtnType button) {
  const int next = position_ + (button == TUDBtnType::btNext ? 1 : -1);
  // At an end the press is dropped whole, with no change and no OnClick: at max 10, btNext from 10
  // does nothing.
  if (next < min_ || next > max_) return;
  SetPosition(next);
  // The position has already moved, so OnClick reads the new Position(); capturing by reference
  // holds because RunHandler calls the lambda before it returns.
  RunHandler([&] {
    if (OnClick) OnClick(button);
  });
}

// --- TRichEdit ----------------------------------------------------------------

TRichEdit::TRichEdit(TWinControl& parent, int l, int t, int w, int h, bool readOnly,
                     bool verticalScrollBar)
    : TControl(Place(new QTextEdit(parent.Handle()), l, t, w, h)) {
  auto* edit = static_cast<QTextEdit*>(widget_);
  edit->setReadOnly(readOnly);
  // Pasted rich text arrives as plain text, and Tab moves focus instead of inserting a tab.
  edit->setAcceptRichText(false);
  edit->setTabChangesFocus(true);
  edit->setLineWrapMode(QTextEdit::WidgetWidth);
  edit->setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAlwaysOff);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TRichEdit::AddLine(const std::string& line) {
  // The widget text is rebuilt from lines_ on every call, one line per entry joined by newlines;
  // Lines() reports lines_, not what the widget shows.
  lines_.push_back(line);
  auto* edit = static_cast<QTextEdit*>(widget_);
  QStringList all;
  for (const auto& l : lines_) all << Q(l);
  edit->setPlainText(all.join('\n'));
}

void TRichEdit::SetFontSizePoints(int points) {
  QFont font = widget_->font();
  font.setPointSize(points);
  widget_->setFont(font);
}

void TRichEdit::SetFontColor(TColor color) {
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Text, velmora::ToQColor(color));
  widget_->setPalette(palette);
}

void TRichEdit::SetBackground(TColor color) {
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Base, velmora::ToQColor(color));
  widget_->setPalette(palette);
}

bool TRichEdit::ReadOnly() const {
  return static_cast<QTextEdit*>(widget_)->isReadOnly();
}

// --- group boxes --------------------------------------------------------------

TGroupBox::TGroupBox(TWinControl& parent, int l, int t, int w, int h, const std::string& caption)
    : TWinControl(Place(FramedGroup(caption, parent.Handle()), l, t, w, h)) {
  widget_->setAccessibleName(Spoken(caption));
}
std::string TGroupBox::Caption() const {
  return static_cast<QGroupBox*>(widget_)->title().toStdString();
}

TRadioGroup::TRadioGroup(TWinControl& parent, int l, int t, int w, int h,
                         const std::string& caption, const std::vector<std::string>& items,
                         int columns, int itemIndex)
    : TWinControl(Place(FramedGroup(caption, parent.Handle()), l, t, w, h)),
      items_(items),
      columns_(columns) {
  widget_->setAccessibleName(Spoken(caption));
  // Items share the space below the caption evenly, column by column, as
  // the designed layout expects.
  constexpr int kCaption = 14;
  auto* group = new QButtonGroup(widget_);
  const int count = static_cast<int>(items.size());
  // Items fill each column top to bottom: with h=100, w=200, five items and two columns, rows=3,
  // rowHeight=28 and columnWidth=94, so item 3 sits at (102,14) and item 4 at (102,42).
  const int rows = (count + columns - 1) / columns;
  const int rowHeight = (h - kCaption - 2) / rows;
  const int columnWidth = (w - 12) / columns;
  for (int i = 0; i < count; ++i) {
    auto* radio = new QRadioButton(Q(items[static_cast<std::size_t>(i)]), widget_);
    radio->setGeometry(8 + (i / rows) * columnWidth, kCaption + (i % rows) * rowHeight,
                       columnWidth - 2, rowHeight);
    group->addButton(radio, i);
    buttons_.push_back(radio);
  }
  // Called before the connection exists, so the initial selection runs no OnClick.
  SetItemIndex(itemIndex);
  QObject::connect(group, &QButtonGroup::idToggled, Context(), [this](int, bool checked) {
    // idToggled fires for the button turned off and the one turned on; answering only the checked
    // one gives one OnClick per change, and a program's SetItemIndex runs it too.
    if (checked) RunHandler(OnClick);
  });
}

std::string TRadioGroup::Caption() const {
  return static_cast<QGroupBox*>(widget_)->title().toStdString();
}

int TRadioGroup::ItemIndex() const {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (static_cast<QRadioButton*>(buttons_[i])->isChecked()) return static_cast<int>(i);
  }
  return -1;
}

void TRadioGroup::SetItemIndex(int index) {
  if (index >= 0 && index < static_cast<int>(buttons_.size())) {
    static_cast<QRadioButton*>(buttons_[static_cast<std::size_t>(index)])->setChecked(true);
    return;
  }
  // No item selected: the group lets go of its checked button for a moment.
  auto* group = static_cast<QRadioButton*>(buttons_.front())->group();
  // An exclusive group will not uncheck its last checked button, so exclusivity is lifted while
  // every button is cleared and restored afterwards.
  group->setExclusive(false);
  for (QWidget* button : buttons_) static_cast<QRadioButton*>(button)->setChecked(false);
  group->setExclusive(true);
}

void TRadioGroup::Select(int index) {
  // at() throws std::out_of_range on a bad index; click() checks the item as a user would, and a
  // change runs OnClick through idToggled.
  static_cast<QRadioButton*>(buttons_.at(static_cast<std::size_t>(index)))->click();
}

TCheckBox::TCheckBox(TWinControl& parent, int l, int t, int w, int h, const std::string& caption,
                     bool checked)
    : TControl(Place(new QCheckBox(Q(caption), parent.Handle()), l, t, w, h)) {
  auto* box = static_cast<QCheckBox*>(widget_);
  box->setAccessibleName(Spoken(caption));
  box->setChecked(checked);
  // clicked is not emitted by setChecked, so SetChecked runs no OnClick while user clicks and
  // Click() do.
  QObject::connect(box, &QCheckBox::clicked, Context(), [this] { RunHandler(OnClick); });
}
std::string TCheckBox::Caption() const {
  return static_cast<QCheckBox*>(widget_)->text().toStdString();
}
bool TCheckBox::Checked() const {
  return static_cast<QCheckBox*>(widget_)->isChecked();
}
void TCheckBox::SetChecked(bool checked) {
  static_cast<QCheckBox*>(widget_)->setChecked(checked);
}
void TCheckBox::Click() {
  static_cast<QCheckBox*>(widget_)->click();
}

// --- TImage -------------------------------------------------------------------

TImage::TImage(TWinControl& parent, int l, int t, int w, int h)
    : TControl(Place(new ImageWidget(parent.Handle()), l, t, w, h)) {
  widget_->setFocusPolicy(Qt::NoFocus);
}

TImage::~TImage() {
  if (painter_ && painter_->isActive()) painter_->end();
}

TCanvas& TImage::Canvas() {
  if (!canvas_) {
    const qreal ratio = widget_->devicePixelRatioF();
    // The image holds device pixels: at ratio 2, a 100x50 control gets a 200x100 image, and
    // setDevicePixelRatio keeps drawing coordinates in the 100x50 space.
    image_ = std::make_unique<QImage>(QSize(widget_->width(), widget_->height()) * ratio,
                                      QImage::Format_RGB32);
    image_->setDevicePixelRatio(ratio);
    image_->fill(Qt::white);
    painter_ = std::make_unique<QPainter>();
    auto* view = static_cast<ImageWidget*>(widget_);
    view->image = image_.get();
    view->painter = painter_.get();
    // The backend fetches the painter through this getter; one ended by paintEvent or Pixel is
    // begun again here and the backend is told through PainterRestarted.
    backend_ = std::make_unique<velmora::QtCanvasBackend>(image_.get(), [this] {
      if (!painter_->isActive()) {
        painter_->begin(image_.get());
        backend_->PainterRestarted();
      }
      return painter_.get();
    });
    canvas_ = std::make_unique<TCanvas>([] { return ScreenPixelsPerInch(); });
    canvas_->SetBackend(backend_.get());
    canvas_->SetOnChange([this] { widget_->update(); });
  }
  return *canvas_;
}

TColor TImage::Pixel(int x, int y) {
  Canvas();
  // Pending drawing is flushed and the painter ended so the image holds everything drawn; the
  // Canvas() call before makes sure image_ and backend_ exist.
  backend_->Flush();
  if (painter_->isActive()) painter_->end();
  const qreal ratio = image_->devicePixelRatio();
  // x and y are in designed coordinates and are scaled to device pixels: at ratio 1.5, (10,10)
  // reads pixel (15,15).
  return velmora::FromQColor(
      image_->pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio)));
}

// --- TStatusBar -----------------------------------------------------------------

TStatusBar::TStatusBar(TForm& parent, int height, const std::vector<Panel>& panels)
    : TControl(new QWidget(parent.Handle())), parent_(parent), panels_(panels) {
  auto* layout = new QHBoxLayout(widget_);
  layout->setContentsMargins(0, 2, 0, 0);
  layout->setSpacing(2);
  for (std::size_t i = 0; i < panels.size(); ++i) {
    auto* label = new QLabel(Q(panels[i].Text), widget_);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // Every panel but the last has a fixed width; the last gets stretch 1 with its width as a
    // minimum, so it takes the space left over.
    if (i + 1 < panels.size()) {
      label->setFixedWidth(panels[i].Width);
    } else {
      label->setMinimumWidth(panels[i].Width);
    }
    layout->addWidget(label, i + 1 < panels.size() ? 0 : 1);
  }
  widget_->setFixedHeight(height);
  widget_->setFocusPolicy(Qt::NoFocus);
  FollowParent();
}

void TStatusBar::FollowParent() {
  // Places the bar across the bottom of the form's client area at its fixed height; nothing here
  // calls it after construction, so a form resize needs another call.
  widget_->setGeometry(0, parent_.ClientHeight() - widget_->height(), parent_.ClientWidth(),
                       widget_->height());
}
