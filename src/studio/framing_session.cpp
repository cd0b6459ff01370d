#include "studio/framing_session.h"

namespace velmora {

FramingSession::FramingSession(Calls calls, int pause) : calls_(std::move(calls)) {
  pause_.setSingleShot(true);
  pause_.setInterval(pause);
  connect(&pause_, &QTimer::timeout, this, [this] { End(); });
}

PictureFraming FramingSession::FramingNow() const {
  const StudioSettings settings = calls_.Settings();
  const auto framed = settings.Framing.find(framing_->Month);
  return framed == settings.Framing.end() ? PictureFraming{} : framed->second;
}

bool FramingSession::Start(int sheet, const SheetMonth& month) {
  if (!month.Drawn.Framed) return false;
  // From its next drawing on, its crop is cut from a copy kept whole.
  calls_.KeepWhole(month.Picture);
  if (framing_ && framing_->Sheet == sheet) return true;
  End();
  framing_ = Framing{sheet, month.Key, month.Drawn, {}};
  framing_->Start = FramingNow();
  return true;
}

void FramingSession::Drag(int sheet, const SheetMonth& month, QPointF moved, bool done) {
  // A drag starts from the wheel's framing, drawn.
  if (framing_ && pause_.isActive()) End();
  if (!Start(sheet, month)) return;
  // Back where it started (a click, say) is the framing it started with,
  // not that framing spelt out: no change.
  Frame(moved.isNull() ? framing_->Start
                       : Dragged(framing_->Drawn, framing_->Start, moved.x(), moved.y()));
  if (done) End();
}

void FramingSession::Zoom(int sheet, const SheetMonth& month, double factor) {
  if (!Start(sheet, month)) return;
  Frame(Zoomed(framing_->Drawn, FramingNow(), factor));
  pause_.start();
}

void FramingSession::Frame(const PictureFraming& framing) {
  const StudioSettings settings = calls_.Settings();
  const StudioSettings framed = WithFraming(settings, framing_->Month, framing);
  if (!(framed == settings)) calls_.Show(framed);
}

void FramingSession::End() {
  if (!framing_) return;
  pause_.stop();
  framing_.reset();
  waiting_ = false;
  calls_.Ended();
}

void FramingSession::Changed() {
  if (!framing_) return;
  if (calls_.Drawing()) {
    waiting_ = true;
    return;
  }
  waiting_ = false;
  calls_.DrawAlone(framing_->Sheet);
}

void FramingSession::DrawingEnded() {
  if (waiting_) Changed();
}

}  // namespace velmora
