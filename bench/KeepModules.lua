-- The baseline of CheckBench: loads each table module named on the command line, and keeps them all.
local kept = {}
for i = 1, #arg do
    kept[i] = dofile(arg[i])
end
