#pragma once
#include "platform/db/Condition.h"
#include <QString>
#include <functional>

class QComboBox;
namespace db {
class Connection;
}
class QWidget;
class TIzrakstisana;
struct Lietotajs;

// What the invoice windows of the sales register share.

// Every goods item by name, `izveleta` chosen (none when it is not among them).
void AizpilditRekinaPreces(db::Connection& c, QComboBox* saraksts, int izveleta);
// The shared selection dialog with only its client-group and client pages.
void RaditRekinuKlientuAtlasi(QWidget* owner, db::Connection& c, const Lietotajs& l);
// The clients and client groups chosen there (columns "N_KLIENT.ISN" and ISKLGRUPA).
db::Condition RekinuKlientuAtlase();

// A run's end in an invoice window: a refusal is shown and its field takes the focus (false), else
// "Rēķini izveidoti" is shown and the window closes (true).
bool BeigtRekinuVeidosanu(QWidget* logs, const QString& kluda, const QString& fokuss, bool partraukts = false,
                          int izveidoti = 0);

// The register's department, agent and vehicle of its current waybill (1 without one).
struct RegistraNoklusetie {
    int nodala = 1, agents = 1, masina = 1;
};
// Enables the register's menu entry `teksts` for a user who may make waybills: `atvert` gets the
// register's defaults and shows its window; the register then stands on its current waybill again.
void PieslegtRekinuLogu(TIzrakstisana& f, const QString& teksts,
                        const std::function<void(QWidget* owner, const RegistraNoklusetie&)>& atvert);
