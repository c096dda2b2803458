#pragma once

#include "engine/ui/widgets/Group.h"

namespace engine {

/// A group that shows a value as the fill of its child "bar" and the text of its child "title", if it has them.
class ProgressBar : public Group {
 public:
  enum class TitleFormat { Percent, Fraction, Value };

  float Value() const { return value; }
  void SetValue(float newValue);
  float Max() const { return max; }
  void SetMax(float newMax);

 protected:
  void DeclareFields(Fields& fields) override;
  void OnBuilt() override;

  /// Shows a share from 0 to 1.
  virtual void Show(float share);

 private:
  void Refresh();

  float value = 0;
  float max = 100;
  TitleFormat format = TitleFormat::Percent;
};

}  // namespace engine
