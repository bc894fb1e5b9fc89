// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <functional>

// A top-level window as weston's debug scene graph describes it.
struct SceneView {
    QString role; // "xdg_toplevel" for a Wayland client's window; "(null)" for an X window
    QString title;
    QString appId; // empty for an X window
    QRect rect;    // the surface, with whatever frame is drawn into it
    QRect opaque;  // its opaque part: the window's own content (and an X window's border)
};

// The top-level windows in the output of `weston-debug scene-graph`, topmost first.
QList<SceneView> parseSceneGraph(const QString& text);

// The first window that `matches`, or nothing.
const SceneView* findView(const QList<SceneView>& views,
                          const std::function<bool(const SceneView&)>& matches);

// Whether the window has a title bar: a frame wider at its top than at its bottom. A window
// without one has the same margin of shadow all round, or none.
bool hasTitleBar(const SceneView& view);
