#pragma once

// The layer's controls as Qt's accessibility sees them: windowed controls list their
// non-windowed children, which get interfaces of their own. Private to the layer.

class TControl;

// Makes Qt ask the layer for the interfaces of its windowed controls; once is enough.
void InstallAccessibility();
// Tells assistive technology that a control's name or description may have changed.
void NotifyAccessibleChange(TControl *control);
// Drops what assistive technology knows of a control that is being destroyed.
void AccessibleControlGone(TControl *control);
