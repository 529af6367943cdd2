#pragma once
#include "platform/db/Connection.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

// The captions of the account-set menu: per set and per group with at least one account, the set's
// name, the group's label, "D-" debit, " K-" credit, for the groups with VAT " PVND-" and " PVNK-",
// then 38 blanks.
QStringList AtgrKontejumuIzvelne(db::Connection& c);

// The four header accounts read from such a caption (the first "D-", "K-", "PVND-" and "PVNK-", each
// up to the next blank; the VAT ones empty without their mark).
struct AtgrKonti {
    QString precDeb, precKred, pvnDeb, pvnKred;
    bool visi() const {
        return !precDeb.isEmpty() && !precKred.isEmpty() && !pvnDeb.isEmpty() && !pvnKred.isEmpty();
    }
};
AtgrKonti AtgrKontiNoTeksta(const QString& teksts);

// Fills a return's header accounts from its department's account set after a line is saved: only
// for a return to a supplier whose department has a set that does not switch the fill off. One VAT
// rate among the lines picks its group; none or several empty the four accounts (`zinot` is called
// first when all four were filled). Writes in the caller's transaction, without a commit.
void AtgrIeliekNodalasKontejumus(db::Connection& c, int atgriezsana,
                                 const std::function<void(const QString&)>& zinot);

// The posting texts a return's prints show, "D-debit K-credit" for the goods amount and for the VAT: the
// return's own accounts when all four are filled, else the standard-rate group (supplied goods for a
// return to a supplier, issued goods otherwise) of the department's account set, before the set for all
// departments; "D- K-" when there is none.
std::pair<QString, QString> AtgrKontejumuTeksti(db::Connection& c, const AtgrKonti& galvas, int nodala,
                                                int virziens);
// The four accounts behind those texts: the return's own or the set's (all empty when there is none).
AtgrKonti AtgrDrukasKonti(db::Connection& c, const AtgrKonti& galvas, int nodala, int virziens);
