#pragma once
#include "platform/registry/RegKey.h"
#include <QDateTime>
#include <QString>
#include <gtest/gtest.h>

// A peer window's run mark in the registry as the clerk would read it: a test sets an earlier one before
// a run and reads it after, so a failure names the two moments.
inline QString ZimesTeksts(const QDateTime& t) {
    return t.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}
inline void IestatitZimi(const QString& atslega, const QString& vards, const QDateTime& laiks) {
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(atslega, true)) << atslega.toStdString();
    k.writeDateTime(vards, laiks);
}
// Empty while the window keeps no mark.
inline QString Zime(const QString& atslega, const QString& vards) {
    reg::RegKey k;
    return k.openKey(atslega, false) && k.valueExists(vards) ? ZimesTeksts(k.readDateTime(vards)) : QString();
}
