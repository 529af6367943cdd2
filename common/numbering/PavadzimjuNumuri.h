#pragma once
#include <QDateTime>
#include <QString>

// Before a sales (kind 1) or return (kind 2) waybill is saved: 0 go on with `numurs` as it now
// stands, -10 do not save. Own key 0 or less: a new document. A duplicate is put to the user
// in the question window (Window::AtkartPZNumuriJautajums, run through ui::modal()).
int PZNumursUnikals(QString& numurs, const QString& serija, int savaAtslega, int veids);
// The same for transfer waybills.
int ParvPZNumursParbaudit(QString& numurs, const QString& serija, int savaAtslega);

// The next number of a range (1: sales waybills with returns to suppliers, 2: transfers) and
// series: the greatest number (padded to 20 characters) plus 1. Taken in the shared
// transaction under the range's lock, so no other workstation gets the same number until
// this one commits or rolls back; a lock held elsewhere is waited for a while.
// `atbilde` 0, or -10 with the number "0" when no whole number was found.
QString NakamaisPZNumurs(int diapazons, const QString& serija, int& atbilde);

// Lines total with VAT in the waybill's currency, rounded to cents.
double PavadzimesSummaValuta(int pavadzime);
// False (after showing why) when the header's sum without VAT differs from the lines by more
// than 0.05: the caller must not save.
bool CheckIzrUDF(int pavadzime);
// Recomputes the header sums that disagree with their lines (0 or less: every waybill), commits.
void PavadzimesSummas(int pavadzime);
void PavadzimesSummuProc(int pavadzime);
QDateTime PasutijumaDatums(const QString& numurs, int klients);
// Fills the waybill's posting accounts from its department's posting map; does not commit.
void IeliekNodalasKontejumus(int pavadzime);
// Locks a printed waybill, unless the user is exempt; commits.
void BloketPavadzimi(int pavadzime);
// Keeps a cash-register sale line that could not be booked; commits.
void IerakstitNeiegajusoRindu(int pavadzime, const QString& kasesNr, const QString& artikuls, double daudzums,
                              double cena, const QString& kasesTips);
