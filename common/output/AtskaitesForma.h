#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <QString>
#include <QVariant>

class QWidget;

// What a reports hub hands to a report form before each preview, by the names the forms' members
// carry: conditions (NodaluWhere, PrecuGrupuWhere, …) as structured conditions, the display texts
// of the choices by value label (NodaluAtlase, …), the period, the sort choice, options (key lists
// as integers) and the title. A name the form does not know is refused, so no choice is dropped
// on the way.
class TAtskaitesForma {
public:
    virtual ~TAtskaitesForma() = default;

    virtual void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) = 0;
    virtual void UzstaditAtlasesTekstu(const QString& etikete, const QString& teksts) = 0;
    virtual void UzstaditPeriodu(const QDate& no, const QDate& lidz) = 0;
    virtual void UzstaditKartosanu(int kartosana) = 0;
    virtual void UzstaditOpciju(const QString& nosaukums, const QVariant& vertiba) = 0;
    virtual void UzstaditVirsrakstu(const QString& virsraksts) = 0;
    // Opens the preview; returns when it is closed.
    virtual void Skatit(QWidget* owner) = 0;
};
