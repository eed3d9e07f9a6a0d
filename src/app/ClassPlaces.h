#pragma once

#include "app/AppState.h"

#include <QString>
#include <QStringList>

// The places the class overview reads, remembered in the data folder in a
// file of their own ("ClassPlaces"), which older versions never open. Paths
// can hold any character, so the file is UTF-8, one path a line.
QString ClassPlacesFileName();

// The remembered places; none when the file is missing.
QStringList LoadClassPlaces(const AppState& state);

// Returns false when the file could not be written.
bool SaveClassPlaces(const AppState& state, const QStringList& places);
