/*
 * Builds one-line text fields that ignore the pointer and sizes their boxes from the measured
 * text.
 */
#include "api/utils/MenuTextField.h"

namespace slush {

std::shared_ptr<rt::TextField> MenuTextField::create(const rt::TextFormat& format, const std::string& text,
                                                     double width) {
  auto field = std::make_shared<rt::TextField>();
  field->setEmbedFonts(true);
  field->setAntiAliasType(rt::AntiAliasType::Advanced);
  field->setGridFitType(rt::GridFitType::Subpixel);
  field->setMultiline(false);
  field->setWordWrap(false);
  field->setSelectable(false);
  field->setMouseEnabled(false);
  field->setTabEnabled(false);
  field->setDefaultTextFormat(format);
  field->setText(text);
  field->setTextFormat(format);
  // The box comes last because the measured sizes depend on the text and format set above; a zero
  // or negative width means measure.
  field->setBoxSize(width > 0 ? width : field->textWidth() + 4, field->textHeight() + 4);
  return field;
}

void MenuTextField::setText(rt::TextField& field, const std::string& text) {
  field.setText(text);
  // The width stays as create left it, so longer text does not widen the box.
  field.setBoxSize(field.boxWidth(), field.textHeight() + 4);
}

}  // namespace slush
