#pragma once

#include <functional>

class QEvent;
class QObject;

/// Hands react each event that reaches watched, before watched handles it, until react returns
/// false or watched goes.
void WatchEvents(QObject *watched, std::function<bool(QEvent *event)> react);
