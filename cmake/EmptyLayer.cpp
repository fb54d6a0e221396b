// Stands in for a layer whose folders hold no sources yet.
