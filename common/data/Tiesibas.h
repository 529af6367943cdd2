#pragma once
#include <QDate>
#include <QList>
#include <QString>

// Whether the logged-in user holds right `code` of `kind` (0 view, 1 edit, 2 new, 3 delete, 4..11 user
// flags).
bool IrTiesibas(const QString& code, int kind);
// 1 full name, 2 NEBLOKPECIZDR, 3 PRGRUPAS of a user; otherwise empty.
QString LietotajaInfo(const QString& userName, int what);
// Whether `key` is in a comma list of departments; a list shorter than two characters allows every key.
bool IrSaraksta(const QString& list, int key);
// True when documents may be dated on the day.
bool DienaNavBloketa(const QDate& day);
// True when a locked day lies between the two dates, both included.
bool IrPeriodaBloketaDiena(const QDate& from, const QDate& to);
// The user who may take administrator-only steps.
bool IrAdministrators();

// Forbidden sale-price numbers (1..16) kept as "|n|" markers in ascending order.
QString AizliegtoCenuTeksts(const QList<int>& numuri);
// Whether price n (1 … 16) is among the forbidden prices of such a text ("|3||12|").
bool IrCenaAizliegta(const QString& teksts, int numurs);
