#pragma once

// The recipe row of a mix popup, asked to lead the player to the energy island.
class MixRecipeDelegate {
public:
    virtual ~MixRecipeDelegate() = default;
    virtual void navigateField() = 0;
};
