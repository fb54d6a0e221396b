#pragma once

// A plain data record whose subclasses reset or clear their own data.
class BizDataBase {
public:
    virtual ~BizDataBase() = default;
    virtual void init() {}
    virtual void resetData() {}
    virtual void clearData() {}
};
