#pragma once
// A photo framed by hand on the Studio's large sheet: from the first move
// of a drag, or the first turn of the wheel, to its end, the photo's
// --focus and --zoom follow the pointer, the framed sheet is drawn alone
// (after the drawing under way, if any), and the whole framing is one
// change for undo once it ends. Turns of the wheel end when none came for
// a pause. No widgets: the window passes in what it shows and draws.
//
// Threads: the window's thread only.
#include <QObject>
#include <QPointF>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "studio/photo_framing.h"
#include "studio/sheet_render.h"
#include "studio/studio_settings.h"

namespace velmora {

class FramingSession : public QObject {
 public:
  struct Calls {
    std::function<StudioSettings()> Settings;           // the panel's settings now
    std::function<void(const StudioSettings&)> Show;    // shown in the panel
    std::function<void(const std::string&)> KeepWhole;  // the photo is framed from now on
    std::function<bool()> Drawing;                      // whether a drawing is under way
    std::function<void(int sheet)> DrawAlone;           // draws that sheet alone
    std::function<void()> Ended;  // the framing is over: one change, to record and draw
  };
  // pause: how long after the last turn of the wheel the framing ends.
  explicit FramingSession(Calls calls, int pause = 400);

  bool Active() const { return framing_.has_value(); }
  // The photo of the sheet (as drawn last: month) dragged by moved since
  // the press; done with the release. A photo that is not cropped to its
  // box is not framed; one not moved keeps its framing as it was.
  void Drag(int sheet, const SheetMonth& month, QPointF moved, bool done);
  // The photo enlarged factor times by a turn of the wheel.
  void Zoom(int sheet, const SheetMonth& month, double factor);
  // Ends the framing under way, if any (before an undo, say).
  void End();
  // The panel changed during the framing: the framed sheet is drawn alone,
  // now or once the drawing under way ends.
  void Changed();
  // A drawing ended: a framed sheet waiting for it is drawn.
  void DrawingEnded();

 private:
  bool Start(int sheet, const SheetMonth& month);
  void Frame(const PictureFraming& framing);
  PictureFraming FramingNow() const;

  // The sheet framed and its photo's calendar month (no key for the cover),
  // with how it was drawn and framed when the framing began.
  struct Framing {
    int Sheet;
    MonthKey Month;
    DrawnPicture Drawn;
    PictureFraming Start;
  };
  Calls calls_;
  std::optional<Framing> framing_;
  QTimer pause_;          // runs between turns of the wheel
  bool waiting_ = false;  // a change not drawn yet: drawn when the drawing ends
};

}  // namespace velmora
