#pragma once
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

// Workbook cells as the repricing imports read them.

// The cell of column n (from 1); invalid past the row or for 0.
QVariant LapasSuna(const QVector<QVariant>& rinda, int n);
// A cell as the text a text-only reader gives: whole numbers without decimals, dates as dd.MM.yyyy.
QString SunasTeksts(const QVariant& v);
// A number cell, or a text holding a number (a decimal comma is taken too); nullopt for anything else.
std::optional<double> SunasSkaitlis(const QVariant& v);
