#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Kludas.h"
#include "common/data/Lietotajs.h"
#include "common/output/DrukasForma.h"

#include <QVariant>

// The signed-in user and the firm's settings as a print form prints them (the issuer's name, the VAT
// rate, the firm's name) and obeys them (a user exempt from the lock after a print): the window that
// makes the form hands them over as two run values, so an opener that makes the form by name hands
// them too. A form given none prints as for a user and a firm without values.
inline void UzstaditSesiju(TDrukasForma& f, const Lietotajs& lietotajs, const FirmasIestatijumi& firma) {
    f.UzstaditParametru(QStringLiteral("Lietotajs"), QVariant::fromValue(lietotajs));
    f.UzstaditParametru(QStringLiteral("FirmasIestatijumi"), QVariant::fromValue(firma));
}

inline Lietotajs FormasLietotajs(const TDrukasForma& f) {
    return f.Parametrs(QStringLiteral("Lietotajs")).value<Lietotajs>();
}

inline FirmasIestatijumi FormasFirma(const TDrukasForma& f) {
    return f.Parametrs(QStringLiteral("FirmasIestatijumi")).value<FirmasIestatijumi>();
}

// A failure during the form's run: stored on the form's own connection (in a transaction of its own, so
// the run's reads are untouched) in the name of the user the form was given, and shown.
inline void FormasKluda(const TDrukasForma& f, const QString& tag, const QString& message,
                        const QString& detail = {}) {
    MyErrorHandle(f.Savienojums(), FormasLietotajs(f).LietotajaVards, tag, message, detail);
}
