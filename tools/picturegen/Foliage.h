// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QPainter>
#include <QPointF>

#include <random>

// Glossy holly and ivy leaves, red berries and pine cones, painted with gradients to
// sit beside the rendered figures; also the soft clouds of the playfield.
class Foliage {
public:
    // A spiny holly leaf, `length` pixels long, turned `angle` degrees; `shade` 0..1 lightens it.
    static void hollyLeaf(QPainter& painter, QPointF centre, double length, double angle, double shade);

    // A five-lobed ivy leaf about `size` pixels across, its tip turned `angle` degrees from up.
    static void ivyLeaf(QPainter& painter, QPointF centre, double size, double angle, double shade);

    static void berry(QPainter& painter, QPointF centre, double radius);

    // `count` berries heaped round `centre`.
    static void berryCluster(QPainter& painter, QPointF centre, double radius, int count, std::mt19937& random);

    // A brown scaly cone, `length` pixels long, turned `angle` degrees from upright.
    static void pineCone(QPainter& painter, QPointF centre, double length, double angle);

    // One soft pale puff of cloud.
    static void cloudPuff(QPainter& painter, QPointF centre, double radius, double opacity);

    // Leaves and berries heaped over `area` so that little of the ground shows.
    static void leafBed(
        QPainter& painter, const QRectF& area, double leafSize, int leaves, int clusters, std::mt19937& random);
};
