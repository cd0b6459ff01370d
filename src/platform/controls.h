#pragma once
// The window framework's controls, each a thin handle on a Qt widget. The
// widgets belong to their window; a handle never deletes its widget.
// Handlers run through RunHandler, so a failure is shown and the window stays.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/color.h"

class QWidget;
class QImage;
class QObject;
class QPainter;
namespace velmora {
class QtCanvasBackend;
}

class TObject {
 public:
  virtual ~TObject() = default;
};

class TControl : public TObject {
 public:
  ~TControl() override;
  bool Visible() const;
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetBounds(int left, int top, int width, int height);
  std::string Hint() const;
  void SetHint(const std::string& hint);
  // Paints the control now, without waiting for the event loop.
  void Repaint();
  bool Focused() const;
  void SetFocus();
  // A disabled control takes no input from the mouse or the keyboard.
  bool Enabled() const;
  void SetEnabled(bool enabled);
  // The font of the control: face name and pixel height.
  void SetFont(const std::string& name, int pixelHeight);
  // What assistive technology (a screen reader) calls the control, and a
  // longer description of it.
  void SetAccessibleName(const std::string& name);
  void SetAccessibleDescription(const std::string& description);
  std::string AccessibleName() const;

 protected:
  explicit TControl(QWidget* widget);
  // The receiver of the control's connections and event filters. It dies
  // with this handle, which takes them with it: a widget that outlives its
  // handle calls nothing of it.
  QObject* Context() const { return context_.get(); }
  QWidget* widget_;

 private:
  std::unique_ptr<QObject> context_;

  friend class TWinControl;
  friend class TForm;
  friend class TUpDown;
};

// A control that holds other controls.
class TWinControl : public TControl {
 public:
  // The Qt widget, for the platform layer and for tests that press keys.
  QWidget* Handle() const { return widget_; }

 protected:
  using TControl::TControl;
};

class TForm : public TWinControl {
 public:
  TForm();
  ~TForm() override;
  void SetCaption(const std::string& caption);
  std::string Caption() const;
  void SetClientSize(int width, int height);
  int ClientWidth() const;
  int ClientHeight() const;
  // The window's outer size, frame included.
  int OuterWidth() const;
  int OuterHeight() const;
  // Shows the window; the first time, centred on the screen.
  void ShowWindow();
  void Close();
  // Keyboard focus moves through the controls in this order.
  void SetTabOrder(const std::vector<TControl*>& order);
  std::function<void()> OnResize;

 private:
  bool shown_ = false;
};

class TButton : public TControl {
 public:
  TButton(TWinControl& parent, int left, int top, int width, int height,
          const std::string& caption);
  std::string Caption() const;
  void Click();  // as a user's click
  std::function<void()> OnClick;
};

class TLabel : public TControl {
 public:
  TLabel(TWinControl& parent, int left, int top, int width, int height, const std::string& caption);
  std::string Caption() const;
};

class TStaticText : public TControl {
 public:
  TStaticText(TWinControl& parent, int left, int top, int width, int height,
              const std::string& caption);
  std::string Caption() const;
};

// A read-only single-line edit.
class TEdit : public TControl {
 public:
  TEdit(TWinControl& parent, int left, int top, int width, int height, const std::string& text);
  std::string Text() const;
  void SetText(const std::string& text);
};

enum class TUDBtnType { btNext, btPrev };

// A pair of arrows. A position set by the program is held within the range
// and raises no event; OnClick runs only when a user's press moved it.
class TUpDown : public TControl {
 public:
  TUpDown(TWinControl& parent, int left, int top, int width, int height, int min, int max,
          int position);
  int Position() const { return position_; }
  void SetPosition(int position);
  int Min() const { return min_; }
  int Max() const { return max_; }
  // The edit that shows the position as plain digits after every change.
  void SetAssociate(TEdit* edit);
  // A user's press of an arrow: one step, no wrap at the ends.
  void Press(TUDBtnType button);
  std::function<void(TUDBtnType)> OnClick;
  // Up and Down on the edit, and the mouse wheel over it, press the arrows.
  void SetKeyboardEdit(TEdit* edit);
  // Names the arrows "name up" and "name down".
  void SetArrowNames(const std::string& name);

 private:
  int min_, max_, position_;
  TEdit* associate_ = nullptr;
  std::vector<QWidget*> arrows_;
};

class TRichEdit : public TControl {
 public:
  TRichEdit(TWinControl& parent, int left, int top, int width, int height, bool readOnly,
            bool verticalScrollBar);
  void AddLine(const std::string& line);
  const std::vector<std::string>& Lines() const { return lines_; }
  void SetFontSizePoints(int points);
  void SetFontColor(TColor color);
  void SetBackground(TColor color);
  bool ReadOnly() const;

 private:
  std::vector<std::string> lines_;
};

class TGroupBox : public TWinControl {
 public:
  TGroupBox(TWinControl& parent, int left, int top, int width, int height,
            const std::string& caption);
  std::string Caption() const;
};

class TRadioGroup : public TWinControl {
 public:
  TRadioGroup(TWinControl& parent, int left, int top, int width, int height,
              const std::string& caption, const std::vector<std::string>& items, int columns,
              int itemIndex);
  std::string Caption() const;
  const std::vector<std::string>& Items() const { return items_; }
  int Columns() const { return columns_; }
  // The selected item, -1 when none is.
  int ItemIndex() const;
  // Selects an item; an index outside the items selects none.
  void SetItemIndex(int index);
  // A user's choice of an item.
  void Select(int index);
  // Runs when the selected item changes.
  std::function<void()> OnClick;

 private:
  std::vector<std::string> items_;
  int columns_;
  std::vector<QWidget*> buttons_;
};

class TCheckBox : public TControl {
 public:
  TCheckBox(TWinControl& parent, int left, int top, int width, int height,
            const std::string& caption, bool checked);
  std::string Caption() const;
  bool Checked() const;
  void SetChecked(bool checked);
  void Click();  // a user's click: toggles and runs OnClick
  std::function<void()> OnClick;
};

// An image with a drawing surface of its own size, made the first time the
// canvas is asked for and shown one to one. On a scaled screen the surface
// holds the device's pixels while its coordinates stay the designed ones.
class TImage : public TControl {
 public:
  TImage(TWinControl& parent, int left, int top, int width, int height);
  ~TImage() override;
  TCanvas& Canvas();
  // The colour of a pixel of the surface (for checks of what is shown).
  TColor Pixel(int x, int y);

 private:
  std::unique_ptr<QImage> image_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<velmora::QtCanvasBackend> backend_;
  std::unique_ptr<TCanvas> canvas_;
};

class TStatusBar : public TControl {
 public:
  struct Panel {
    int Width;
    std::string Text;
  };
  // Lies along the bottom edge at the full width; the last panel reaches to
  // the bar's right end. Texts are centred.
  TStatusBar(TForm& parent, int height, const std::vector<Panel>& panels);
  const std::vector<Panel>& Panels() const { return panels_; }
  void FollowParent();

 private:
  TForm& parent_;
  std::vector<Panel> panels_;
};
